// SPDX-License-Identifier: MIT
// A run over the points of a phase against the simulated transmitter: every point, a stop asked for
// during a point, and a fault in the middle.
#include "InstrumentPeers.h"
#include "capture/AutomaticRun.h"
#include "modbus/ModbusReader.h"
#include "scpi/ScpiLink.h"

#include <QSignalSpy>
#include <QTest>

using namespace mirelon;

namespace {

// Each test puts a simulated instrument behind a real link, lets an AutomaticRun work through a
// list of points and waits in the event loop for its closing signal. The run takes a sourcing side
// and a reading side; one ScpiLink serves as both, except in the last test, where a ModbusReader
// does the reading. Signal spies are attached before start() so that no signal is missed.
// Afterwards the transmitter's log of received lines shows what was really sent.
constexpr int kWaitMs = 30000;
const QList<double> kApplied{4, 8, 12, 16, 20};

// The run's value takes the place of {valeur}, so 8 arrives as "SOUR:CURR 8"; an empty command
// means that nothing is sourced.
ScpiSettings Settings(quint16 port, QString sourceCommand = QStringLiteral("SOUR:CURR {valeur}")) {
    ScpiSettings settings;
    settings.name = QStringLiteral("CAL-01");
    settings.host = QStringLiteral("127.0.0.1");
    settings.port = port;
    settings.measureCommand = QStringLiteral("MEAS:CURR:DC?");
    settings.sourceCommand = std::move(sourceCommand);
    settings.settleSeconds = 0.02;
    // Every count of measure commands below is therefore twice the number of points measured.
    settings.readingsPerPoint = 2;
    // This is well under kWaitMs, leaving a test time to see a link's timeout reported before its
    // own wait runs out.
    settings.timeoutMs = 5000;
    return settings;
}

QList<double> Values(const QSignalSpy& points) {
    QList<double> values;
    for (const QList<QVariant>& point : points) {
        // Argument 0 of pointCaptured is the point's index and argument 1 the reading, wrapped in
        // a QVariant.
        values.append(point.at(1).value<CapturedReading>().value);
    }
    return values;
}

// Sizes are compared first, so a missing or extra point fails rather than being indexed past the
// end. The tolerance is needed because readings travel as decimal text and are sums such as 4 +
// 0.05, which binary does not hold exactly.
bool Near(const QList<double>& actual, const QList<double>& expected) {
    if (actual.size() != expected.size()) {
        return false;
    }
    for (qsizetype i = 0; i < actual.size(); ++i) {
        if (qAbs(actual[i] - expected[i]) > 1e-9) {
            return false;
        }
    }
    return true;
}

} // namespace

class AutomaticRunTest : public QObject {
    Q_OBJECT
private slots:
    void everyPointSetSettledAndCaptured();
    void withoutASourceCommandThePointsAreOnlyRead();
    void stopEndsAfterThePointUnderWay_data();
    void stopEndsAfterThePointUnderWay();
    void firstFaultEndsTheRunWithThePointsDoneKept();
    void standardSourcesAndControlSystemReads_data();
    void standardSourcesAndControlSystemReads();
};

void AutomaticRunTest::everyPointSetSettledAndCaptured() {
    TcpInstrument instrument;
    ScpiLink link(Settings(instrument.port()));
    AutomaticRun run(&link, &link, kApplied);
    QSignalSpy points(&run, &AutomaticRun::pointCaptured);
    QSignalSpy finished(&run, &AutomaticRun::finished);
    QSignalSpy failed(&run, &AutomaticRun::failed);

    run.start();
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, kWaitMs);
    // finished carries the number of points done, not the index of the last one.
    QCOMPARE(finished.first().first().toInt(), 5);
    QCOMPARE(failed.count(), 0);
    // The transmitter's spread is zero here, so both readings of a point agree and its value is
    // the applied one plus 0.05.
    QVERIFY(Near(Values(points), {4.05, 8.05, 12.05, 16.05, 20.05}));
    for (int i = 0; i < points.size(); ++i) {
        QCOMPARE(points.at(i).first().toInt(), i);
    }
    // Each point's value is set before it is read.
    const QList<QByteArray>& lines = instrument.transmitter.lines();
    // indexOf() gives -1 for a line that never came, so this also fails if 8 was not sent, and the
    // next check fails if 20 was not.
    QVERIFY(lines.indexOf("SOUR:CURR 8") > lines.indexOf("SOUR:CURR 4"));
    QVERIFY(lines.indexOf("SOUR:CURR 8") < lines.lastIndexOf("SOUR:CURR 20"));
    // Five points at two readings each.
    QCOMPARE(lines.count("MEAS:CURR:DC?"), 10);
    QVERIFY(!run.running());
}

void AutomaticRunTest::withoutASourceCommandThePointsAreOnlyRead() {
    TcpInstrument instrument;
    ScpiLink link(Settings(instrument.port(), QString()));
    AutomaticRun run(&link, &link, {1, 2, 3});
    QSignalSpy points(&run, &AutomaticRun::pointCaptured);
    QSignalSpy finished(&run, &AutomaticRun::finished);

    run.start();
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, kWaitMs);
    // Nothing sets the transmitter, so its output stays at 0 and every point reads the bare error
    // of 0.05, whatever values the run was given.
    QVERIFY(Near(Values(points), {0.05, 0.05, 0.05}));
    for (const QByteArray& line : instrument.transmitter.lines()) {
        QVERIFY(!line.startsWith("SOUR"));
    }
}

void AutomaticRunTest::stopEndsAfterThePointUnderWay_data() {
    QTest::addColumn<bool>("whileSettling");
    QTest::addColumn<int>("pointsDone");
    // Asked as point 0 is handed on: nothing further starts.
    QTest::newRow("between points") << false << 1;
    // Asked while point 1 settles: point 1 is still captured.
    QTest::newRow("during a point") << true << 2;
}

// The data row chooses the signal from which stop() is called. Both rows must end in finished with
// the number of points captured, since a requested stop is not a failure.
void AutomaticRunTest::stopEndsAfterThePointUnderWay() {
    QFETCH(bool, whileSettling);
    QFETCH(int, pointsDone);

    TcpInstrument instrument;
    ScpiLink link(Settings(instrument.port()));
    AutomaticRun run(&link, &link, kApplied);
    QSignalSpy points(&run, &AutomaticRun::pointCaptured);
    QSignalSpy finished(&run, &AutomaticRun::finished);
    if (whileSettling) {
        connect(&link, &ScpiLink::sourceApplied, &run, [&] {
            // sourceApplied comes once for each point; one captured point means that the value
            // just applied is point 1's, which has not been read yet.
            if (points.count() == 1) {
                run.stop();
            }
        });
    } else {
        // The spy was connected earlier, so it has already recorded the point when stop() is
        // called.
        connect(&run, &AutomaticRun::pointCaptured, &run, [&] { run.stop(); });
    }

    run.start();
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, kWaitMs);
    QCOMPARE(finished.first().first().toInt(), pointsDone);
    QCOMPARE(points.count(), pointsDone);
    // No measure command beyond the captured points shows that the next point was not begun: 2 in
    // the first row, 4 in the second.
    QCOMPARE(instrument.transmitter.lines().count("MEAS:CURR:DC?"), 2 * pointsDone);
}

// A lost connection must end the run through failed alone, give the index of the point under way,
// and leave both run and link idle.
void AutomaticRunTest::firstFaultEndsTheRunWithThePointsDoneKept() {
    TcpInstrument instrument;
    instrument.transmitter.fault = SimulatedTransmitter::Fault::Disconnect;
    // Points 0 and 1 take two readings each; the instrument hangs up at point 2's second.
    instrument.transmitter.measuresBeforeDisconnect = 5;
    ScpiLink link(Settings(instrument.port()));
    AutomaticRun run(&link, &link, kApplied);
    QSignalSpy points(&run, &AutomaticRun::pointCaptured);
    QSignalSpy finished(&run, &AutomaticRun::finished);
    QSignalSpy failed(&run, &AutomaticRun::failed);

    run.start();
    QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, kWaitMs);
    QCOMPARE(failed.first().at(0).toInt(), 2);
    // The message opens with the link's own label, so that the user can tell which device was
    // lost.
    QCOMPARE(failed.first().at(1).toString(), link.settings().label() + QStringLiteral(" : liaison perdue."));
    // Point 2 had one good reading before the hang-up, but a point with part of its readings is
    // not handed on.
    QVERIFY(Near(Values(points), {4.05, 8.05}));
    QCOMPARE(finished.count(), 0);
    QVERIFY(!run.running());
    QVERIFY(!link.busy());
}

void AutomaticRunTest::standardSourcesAndControlSystemReads_data() {
    QTest::addColumn<bool>("sourceFault");
    QTest::newRow("every point") << false;
    // The standard's fault ends the run as the reader's would, told once.
    QTest::newRow("the standard refuses the value") << true;
}

// Sourcing and reading go to different devices here, which shows that the run keeps the two roles
// apart. The fault row makes the sourcing side fail before the reading side has delivered
// anything.
void AutomaticRunTest::standardSourcesAndControlSystemReads() {
    QFETCH(bool, sourceFault);

    TcpInstrument instrument;
    if (sourceFault) {
        instrument.transmitter.fault = SimulatedTransmitter::Fault::ErrorQueue;
    }
    QModbusTcpServer controlSystem;
    const quint16 modbusPort = ClosedLoopbackPort();
    // The port was free a moment ago but not reserved, so the test stops here if the server cannot
    // listen on it.
    QVERIFY(ServeHoldingRegisters(controlSystem, modbusPort, 1));
    // This must follow ServeHoldingRegisters(), which installs the map holding register 7.
    controlSystem.setData(QModbusDataUnit::HoldingRegisters, 7, quint16(1234));
    ScpiLink standard(Settings(instrument.port()));
    ModbusSettings readout;
    readout.host = QStringLiteral("127.0.0.1");
    readout.port = modbusPort;
    readout.registerAddress = 7;
    readout.encoding = RegisterEncoding::UnsignedInt16;
    // The raw register 1234 becomes 1234 * 0.01 = 12.34. It does not follow the sourced value, so
    // all three points read the same.
    readout.factor = 0.01;
    ModbusReader controlSystemReader(readout);
    AutomaticRun run(&standard, &controlSystemReader, {4, 12, 20});
    QSignalSpy points(&run, &AutomaticRun::pointCaptured);
    QSignalSpy finished(&run, &AutomaticRun::finished);
    QSignalSpy failed(&run, &AutomaticRun::failed);

    run.start();
    // Waiting on the sum lets either outcome end the wait, so one line serves both rows and
    // neither has to run into the timeout.
    QTRY_COMPARE_WITH_TIMEOUT(finished.count() + failed.count(), 1, kWaitMs);
    if (sourceFault) {
        QCOMPARE(failed.first().at(0).toInt(), 0);
        // -222 is the code the transmitter gives from its error queue, so the instrument's own
        // answer has to reach the message.
        QVERIFY(failed.first().at(1).toString().contains(QStringLiteral("-222")));
        QCOMPARE(points.count(), 0);
        return;
    }
    QVERIFY(Near(Values(points), {12.34, 12.34, 12.34}));
    // After host and port come the unit, 1, and the register address, 7, so a captured value can
    // be traced to its source.
    QCOMPARE(points.first().at(1).value<CapturedReading>().capturedFrom,
             QStringLiteral("modbus://127.0.0.1:%1/1/7").arg(modbusPort));
    // The last value sourced remains applied, which shows that the run went through to its third
    // point on the SCPI side.
    QCOMPARE(instrument.transmitter.applied(), 20.0);
    // The standard is only told what to source; no reading is asked of it.
    QCOMPARE(instrument.transmitter.lines().count("MEAS:CURR:DC?"), 0);
}

// The sockets and timers need an event loop but no display, so a core application is enough.
QTEST_GUILESS_MAIN(AutomaticRunTest)
#include "tst_automatic_run.moc"
