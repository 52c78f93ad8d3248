// SPDX-License-Identifier: MIT
// A capture from the simulated transmitter on the loopback interface, next to the same two
// exchanges (the measure command, the error queue) on a bare socket: the difference is what the link
// adds to the instrument's own answers, to be kept under 5 ms. The same capture as the sheet makes
// it, into a check's session and committed to its draft in a records file, with its provenance.
#include "InstrumentPeers.h"
#include "capture/SessionCapture.h"
#include "database/RecordsDatabase.h"
#include "instruments/InstrumentRegister.h"
#include "scpi/ScpiLink.h"
#include "session/CheckSession.h"
#include "session/SessionQuestions.h"
#include "standards/StandardRegister.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>

using namespace mirelon;

namespace {

ScpiSettings Settings(quint16 port) {
    ScpiSettings settings;
    settings.host = QStringLiteral("127.0.0.1");
    settings.port = port;
    settings.measureCommand = QStringLiteral("MEAS:CURR:DC?");
    return settings;
}

// Runs the event loop until `signal` of `sender` comes.
template <typename Sender, typename Signal> void WaitFor(Sender* sender, Signal signal) {
    QEventLoop loop;
    QObject::connect(sender, signal, &loop, &QEventLoop::quit);
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();
}

void Capture(benchmark::State& state) {
    TcpInstrument instrument;
    ScpiLink link(Settings(instrument.port()));
    bool ok = true;
    QObject::connect(&link, &ScpiLink::failed, &link, [&ok] { ok = false; });
    link.capture();
    WaitFor(&link, &ScpiLink::captured);
    for (auto _ : state) {
        link.capture();
        WaitFor(&link, &ScpiLink::captured);
    }
    if (!ok) {
        state.SkipWithError("the capture failed");
    }
}
BENCHMARK(Capture)->UseRealTime()->Unit(benchmark::kMicrosecond);

// Any question is answered no; a failure ends the benchmark with its text.
struct BenchQuestions : SessionQuestions {
    bool ReplaceTypedByDraft(const QString&) override { return false; }
    bool LeaveRefusedValues() override { return false; }
    bool ConfirmClosing(const QString&) override { return false; }
    std::optional<QString> CorrectionReason(const QString&) override { return std::nullopt; }
    bool ReplaceFilledReadings() override { return false; }
    std::optional<QString> SigningPassword(SignatureMeaning, const QString&) override { return std::nullopt; }
    bool ConfirmApproval(const QString&) override { return false; }
    void ShowFailure(const Exception& failure) override { failed = failure.Message(); }
    std::string failed;
};

void SheetCapture(benchmark::State& state) {
    TcpInstrument instrument;
    const QTemporaryDir folder;
    RecordsDatabase records(folder.filePath(QStringLiteral("registre.sqlite")));
    InstrumentFields transmitter;
    transmitter.loop.tag = QStringLiteral("PT-101");
    transmitter.loop.scales = {4, 20, 0, 250};
    InstrumentRegister(records).Create(transmitter);
    ReferenceStandard calibrator;
    calibrator.identifier = QStringLiteral("CAL-01");
    calibrator.dueDate = QDate(2099, 12, 31);
    calibrator.link.kind = StandardLink::Kind::ScpiTcp;
    calibrator.link.host = QStringLiteral("127.0.0.1");
    calibrator.link.port = instrument.port();
    calibrator.link.measureCommand = QStringLiteral("MEAS:CURR:DC?");
    calibrator = StandardRegister(records).Create(calibrator);
    BenchQuestions questions;
    CheckSession session(
        records,
        [] {
            return Scales{4, 20, 0, 250};
        },
        {u'.', u','}, questions);
    session.CommitTag(QStringLiteral("PT-101"));
    session.SetEntries({QStringLiteral("A. Roux"), calibrator, {}, {}, {}});
    SessionCapture capture(session, questions);
    // The first capture connects and asks *IDN?.
    capture.Capture(0, Phase::Before);
    WaitFor(&capture, &SessionCapture::readingCommitted);
    std::size_t row = 0;
    for (auto _ : state) {
        row = (row + 1) % session.Sheet().RowCount();
        capture.Capture(row, Phase::Before);
        WaitFor(&capture, &SessionCapture::readingCommitted);
    }
    if (!questions.failed.empty() || session.Sheet().Reading(row, Phase::Before).empty()) {
        state.SkipWithError(questions.failed.empty() ? "nothing captured" : questions.failed.c_str());
    }
}
BENCHMARK(SheetCapture)->UseRealTime()->Unit(benchmark::kMicrosecond);

void BareExchanges(benchmark::State& state) {
    TcpInstrument instrument;
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, instrument.port());
    WaitFor(&socket, &QTcpSocket::connected);
    const auto exchange = [&socket](const QByteArray& line) {
        socket.write(line);
        while (!socket.canReadLine()) {
            WaitFor(&socket, &QTcpSocket::readyRead);
        }
        socket.readLine();
    };
    for (auto _ : state) {
        exchange("MEAS:CURR:DC?\n");
        exchange("SYST:ERR?\n");
    }
}
BENCHMARK(BareExchanges)->UseRealTime()->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
