// SPDX-License-Identifier: MIT
// The SCPI link against the simulated transmitter, on TCP and on a pseudo-terminal, with each
// fault injected.
#include "InstrumentPeers.h"
#include "scpi/ScpiLink.h"

#include <QSignalSpy>
#include <QTest>

using namespace mirelon;

namespace {

// Generous: the machine running the tests may be loaded.
constexpr int kWaitMs = 20000;

// The serial tests start from these settings too, passing port 0 and then setting the transport
// and the device.
ScpiSettings TcpSettings(quint16 port) {
    ScpiSettings settings;
    settings.name = QStringLiteral("CAL-01");
    settings.host = QStringLiteral("127.0.0.1");
    settings.port = port;
    settings.measureCommand = QStringLiteral("MEAS:CURR:DC?");
    settings.sourceCommand = QStringLiteral("SOUR:CURR {valeur}");
    // Kept small, since a test that sets the source waits for the loop to settle.
    settings.settleSeconds = 0.05;
    settings.timeoutMs = 10000;
    return settings;
}

// Sets the source, then captures; the reading, or nothing after a fault.
std::optional<CapturedReading> SourceAndCapture(ScpiLink& link, double applied) {
    // The spies exist before the first request, so a signal emitted inside the call itself is
    // counted as well.
    QSignalSpy applied_(&link, &ScpiLink::sourceApplied);
    QSignalSpy captured(&link, &ScpiLink::captured);
    QSignalSpy failed(&link, &ScpiLink::failed);
    link.applySource(applied);
    // Either signal ends the wait. A timeout and a fault both give nothing, so a caller can't tell
    // them apart from the result.
    if (!QTest::qWaitFor([&] { return applied_.count() + failed.count() > 0; }, kWaitMs) ||
        !failed.isEmpty()) {
        return std::nullopt;
    }
    // Asked only once the source is reported applied: a request made while the link is busy is
    // refused.
    link.capture();
    if (!QTest::qWaitFor([&] { return captured.count() + failed.count() > 0; }, kWaitMs) ||
        captured.isEmpty()) {
        return std::nullopt;
    }
    return captured.first().first().value<CapturedReading>();
}

} // namespace

// Each test builds its own simulated instrument and link, on TCP or on a pseudo-terminal. Most
// then drive the link by its signals and check what the instrument received or what the link
// reported.
class ScpiLinkTest : public QObject {
    Q_OBJECT
private slots:
    void setsTheSourceAndTakesTheMeanOfTheReadings();
    void serialLineOnAPseudoTerminal();
    void slowAnswerWithinTheTimeoutIsTaken();
    void requestWhileBusyIsRefusedAlone();
    void unprintableCommandIsNeverSent();
    void serialLineLostMidRun();
    void eachFaultOneMessageThenTheNextCaptureWorks_data();
    void eachFaultOneMessageThenTheNextCaptureWorks();
};

void ScpiLinkTest::setsTheSourceAndTakesTheMeanOfTheReadings() {
    TcpInstrument instrument;
    instrument.transmitter.halfSpread = 0.002;
    ScpiSettings settings = TcpSettings(instrument.port());
    settings.readingsPerPoint = 4;
    ScpiLink link(settings);

    const QDateTime before = QDateTime::currentDateTimeUtc();
    // The simulated transmitter reads 0.05 above the source, so 12.004 applied centres the
    // readings on 12.054, with 0.002 to either side.
    const std::optional<CapturedReading> reading = SourceAndCapture(link, 12.004);
    QVERIFY(reading);
    // The link asks for the identity before any other command; that answer becomes the origin of
    // the reading further down.
    QCOMPARE(instrument.transmitter.lines().first(), QByteArray("*IDN?"));
    QVERIFY(instrument.transmitter.lines().contains("SOUR:CURR 12.004"));
    // Exactly one query per reading asked for, with no extra one thrown away.
    QCOMPARE(instrument.transmitter.lines().count("MEAS:CURR:DC?"), 4);
    // Readings 12.052 and 12.056 twice each: mean 12.054, sqrt(4 · 0.002² / 3) = 0.0023094010767585.
    QCOMPARE(reading->samples.size(), 4);
    QVERIFY(qAbs(reading->value - 12.054) < 1e-9);
    QVERIFY(qAbs(reading->standardDeviation - 0.0023094010767585) < 1e-9);
    QCOMPARE(reading->capturedFrom, QString::fromLatin1(SimulatedTransmitter::kIdentity));
    QCOMPARE(link.identity(), reading->capturedFrom);
    // The second of slack lets a capture time cut to whole seconds pass.
    QVERIFY(reading->capturedAt >= before.addSecs(-1) &&
            reading->capturedAt <= QDateTime::currentDateTimeUtc());
    QCOMPARE(reading->capturedAt.timeSpec(), Qt::UTC);
}

void ScpiLinkTest::serialLineOnAPseudoTerminal() {
    PtyInstrument instrument;
    // An empty device name means that no pseudo-terminal could be had; the test is then skipped,
    // not failed.
    if (instrument.device().isEmpty()) {
        QSKIP("no pseudo-terminal on this machine");
    }
    ScpiSettings settings = TcpSettings(0);
    settings.transport = ScpiSettings::Transport::Serial;
    settings.device = instrument.device();
    settings.baudRate = 19200;
    ScpiLink link(settings);

    const std::optional<CapturedReading> reading = SourceAndCapture(link, 4);
    QVERIFY(reading);
    QVERIFY(qAbs(reading->value - 4.05) < 1e-9);
    QCOMPARE(reading->capturedFrom, QString::fromLatin1(SimulatedTransmitter::kIdentity));
}

void ScpiLinkTest::slowAnswerWithinTheTimeoutIsTaken() {
    TcpInstrument instrument;
    instrument.transmitter.fault = SimulatedTransmitter::Fault::SlowAnswer;
    // Well under the 10 s timeout of TcpSettings, so the link has to wait for the answer and take
    // it.
    instrument.transmitter.answerDelayMs = 300;
    ScpiLink link(TcpSettings(instrument.port()));
    const std::optional<CapturedReading> reading = SourceAndCapture(link, 20);
    QVERIFY(reading);
    QVERIFY(qAbs(reading->value - 20.05) < 1e-9);
}

void ScpiLinkTest::requestWhileBusyIsRefusedAlone() {
    TcpInstrument instrument;
    ScpiLink link(TcpSettings(instrument.port()));
    QSignalSpy captured(&link, &ScpiLink::captured);
    QSignalSpy failed(&link, &ScpiLink::failed);
    link.capture();
    // The first capture is still under way, as no event loop has run since. The refusal comes
    // within this call, hence the check without a wait.
    link.capture();
    QCOMPARE(failed.count(), 1);
    QVERIFY(failed.first().first().toString().startsWith(QStringLiteral("CAL-01 (127.0.0.1:")));
    QTRY_COMPARE_WITH_TIMEOUT(captured.count(), 1, kWaitMs);
    // Counted again after the capture has ended: the refusal neither stopped the first request nor
    // brought a second message.
    QCOMPARE(failed.count(), 1);
}

void ScpiLinkTest::unprintableCommandIsNeverSent() {
    TcpInstrument instrument;
    ScpiSettings settings = TcpSettings(instrument.port());
    // The line feed would split the text into two commands, the second one switching an output on.
    settings.sourceCommand = QStringLiteral("SOUR:CURR {valeur}\nOUTP ON");
    ScpiLink link(settings);
    QSignalSpy failed(&link, &ScpiLink::failed);
    link.applySource(4);
    // No wait here: the refusal is reported before applySource returns.
    QCOMPARE(failed.count(), 1);
    QVERIFY(
        failed.first().first().toString().startsWith(settings.label() + QStringLiteral(" : une commande")));
    QVERIFY(!link.busy());
    QVERIFY(instrument.transmitter.lines().isEmpty());
}

void ScpiLinkTest::serialLineLostMidRun() {
    PtyInstrument instrument;
    if (instrument.device().isEmpty()) {
        QSKIP("no pseudo-terminal on this machine");
    }
    instrument.transmitter.fault = SimulatedTransmitter::Fault::Disconnect;
    // One measurement goes through out of the three asked for below, so the line drops with the
    // run unfinished.
    instrument.transmitter.measuresBeforeDisconnect = 1;
    ScpiSettings settings = TcpSettings(0);
    settings.transport = ScpiSettings::Transport::Serial;
    settings.device = instrument.device();
    settings.readingsPerPoint = 3;
    ScpiLink link(settings);
    QSignalSpy captured(&link, &ScpiLink::captured);
    QSignalSpy failed(&link, &ScpiLink::failed);
    link.capture();
    QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, kWaitMs);
    QCOMPARE(failed.first().first().toString(), settings.label() + QStringLiteral(" : liaison perdue."));
    // The reading already taken is not passed off as a result: a run cut short gives no capture at
    // all.
    QCOMPARE(captured.count(), 0);
}

void ScpiLinkTest::eachFaultOneMessageThenTheNextCaptureWorks_data() {
    QTest::addColumn<bool>("listening");
    QTest::addColumn<SimulatedTransmitter::Fault>("fault");
    QTest::addColumn<int>("readingsPerPoint");
    // How the message goes on after the source's name.
    QTest::addColumn<QString>("message");

    using Fault = SimulatedTransmitter::Fault;
    QTest::newRow("connection refused")
        << false << Fault::None << 1 << QStringLiteral(" : connexion refusée.");
    QTest::newRow("silence") << true << Fault::Silence << 1
                             << QStringLiteral(" : pas de réponse dans le délai de ");
    // The late answer would come after the link gave up; the next capture must not take it.
    QTest::newRow("slow answer past the timeout")
        << true << Fault::SlowAnswer << 1 << QStringLiteral(" : pas de réponse dans le délai de ");
    // The expected text shows the answer as the message quotes it, with control bytes written as
    // \x01 and \x02 and the long tail cut to an ellipsis.
    QTest::newRow("garbage") << true << Fault::Garbage << 1
                             << QStringLiteral(
                                    " : la réponse « OVLD\\x01\\x02 range xxxxxxxxxxxxxxxxxxxx\u2026 » "
                                    "n'est pas un nombre.");
    QTest::newRow("error queue") << true << Fault::ErrorQueue << 1
                                 << QStringLiteral(
                                        " : l'instrument signale l'erreur « -222,\"Data out of range\" ».");
    // Three readings are asked for because the instrument is set to leave after one measurement; a
    // single reading could finish before the loss.
    QTest::newRow("disconnect mid-run")
        << true << Fault::Disconnect << 3 << QStringLiteral(" : liaison perdue.");
}

// Runs one capture into the fault, checks its only message, then clears the fault and captures
// again on the same link, which must recover without being rebuilt.
void ScpiLinkTest::eachFaultOneMessageThenTheNextCaptureWorks() {
    QFETCH(bool, listening);
    QFETCH(SimulatedTransmitter::Fault, fault);
    QFETCH(int, readingsPerPoint);
    QFETCH(QString, message);

    std::optional<TcpInstrument> instrument;
    // Kept as it is when nothing listens; otherwise the instrument's own port replaces it.
    quint16 port = ClosedLoopbackPort();
    if (listening) {
        instrument.emplace();
        instrument->transmitter.fault = fault;
        // Six times the 500 ms timeout set below, so the slow answer is certain to be late.
        instrument->transmitter.answerDelayMs = 3000;
        instrument->transmitter.measuresBeforeDisconnect = 1;
        port = instrument->port();
    }
    ScpiSettings settings = TcpSettings(port);
    settings.readingsPerPoint = readingsPerPoint;
    settings.timeoutMs = 500;
    ScpiLink link(settings);
    QSignalSpy captured(&link, &ScpiLink::captured);
    QSignalSpy failed(&link, &ScpiLink::failed);

    link.capture();
    QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, kWaitMs);
    QCOMPARE(captured.count(), 0);
    const QString text = failed.first().first().toString();
    QVERIFY2(text.startsWith(settings.label() + message), qPrintable(text));

    // With no instrument behind the port, there is nothing for a second capture to reach.
    if (!instrument) {
        return;
    }
    instrument->transmitter.fault = SimulatedTransmitter::Fault::None;
    link.capture();
    // The spies still hold the first failure, so the second outcome, good or bad, brings the total
    // to 2.
    QTRY_COMPARE_WITH_TIMEOUT(captured.count() + failed.count(), 2, kWaitMs);
    QCOMPARE(captured.count(), 1);
    // No source was applied in this test, so what remains in the reading is the transmitter's
    // error alone.
    QVERIFY(qAbs(captured.first().first().value<CapturedReading>().value - SimulatedTransmitter::kError) <
            1e-9);
    QCOMPARE(failed.count(), 1);
}

QTEST_GUILESS_MAIN(ScpiLinkTest)
#include "tst_scpi_link.moc"
