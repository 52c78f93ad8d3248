// SPDX-License-Identifier: MIT
// A capture from the simulated transmitter on the loopback interface, next to the same two
// exchanges (the measure command, the error queue) on a bare socket: the difference is what the link
// adds to the instrument's own answers, to be kept under 5 ms.
#include "InstrumentPeers.h"
#include "scpi/ScpiLink.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTcpSocket>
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
