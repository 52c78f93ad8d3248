// SPDX-License-Identifier: MIT
// Readings captured into a check's session from the simulated instrument on the loopback interface
// and on a pseudo-terminal: one cell with its provenance, a typed reading over it, a run over the
// five points of a phase with the standard sourcing each, stopped or ended at once, the question
// about points already filled, and every fault told once with the cell and the points done kept.
#include "InstrumentPeers.h"
#include "RecordsTestMain.h"
#include "RecordsTestSupport.h"
#include "ScriptedSession.h"

#include "capture/SessionCapture.h"

#include <QSignalSpy>

using namespace mirelon;
using namespace records_test;
using namespace session_test;

namespace {

constexpr int kWaitMs = 30000;
const QString kTag = QStringLiteral("PT-101");

constexpr int kUnit = 1;
constexpr int kRegister = 10;

ReferenceStandard Calibrator(StandardLink link) {
    ReferenceStandard standard;
    standard.identifier = QStringLiteral("CAL-01");
    standard.designation = QStringLiteral("Calibrateur de boucle");
    standard.dueDate = QDate(2027, 12, 31);
    standard.link = std::move(link);
    return standard;
}

// The control system's holding register kRegister, read as raw · 0.5 − 2.
InstrumentReading ControlSystem(quint16 port) {
    InstrumentReading reading;
    reading.kind = InstrumentReading::Kind::ModbusTcp;
    reading.host = QStringLiteral("127.0.0.1");
    reading.port = port;
    reading.unitId = kUnit;
    reading.registerAddress = kRegister;
    reading.factor = 0.5;
    reading.offset = -2;
    reading.timeoutMs = 500;
    return reading;
}

StandardLink TcpLink(quint16 port) {
    StandardLink link;
    link.kind = StandardLink::Kind::ScpiTcp;
    link.host = QStringLiteral("127.0.0.1");
    link.port = port;
    link.measureCommand = QStringLiteral("MEAS:CURR:DC?");
    link.settleSeconds = 0.01;
    link.timeoutMs = 5000;
    return link;
}

// The draft's as-found readings of the five points, as the sqlite3 client prints them.
QString StoredAsFound(const TempRecords& records) {
    return Query(
        records,
        QStringLiteral("SELECT group_concat(coalesce(reading_text, ''), ';') FROM (SELECT reading_text FROM "
                       "calibration_points WHERE phase = 'as_found' ORDER BY "
                       "set_point_percent)"));
}

QStringList SourceCommands(const SimulatedTransmitter& transmitter) {
    QStringList commands;
    for (const QByteArray& line : transmitter.lines()) {
        if (line.startsWith("SOUR:")) {
            commands << QString::fromLatin1(line);
        }
    }
    return commands;
}

// The session on a registered transmitter, read as `reading` says, checked with the registered
// calibrator, and its capture.
struct CaptureSheet {
    CaptureSheet(TempRecords& records, const StandardLink& link, const InstrumentReading& reading = {})
        : sheet(*records.db) {
        InstrumentFields transmitter = Transmitter(kTag);
        transmitter.reading = reading;
        InstrumentRegister(*records.db).Create(transmitter);
        sheet.CommitTag(kTag);
        const ReferenceStandard standard = StandardRegister(*records.db).Create(Calibrator(link));
        sheet.session.SetEntries({QStringLiteral("A. Roux"), standard, {}, {}, {}});
    }
    QStringList Readings() const {
        QStringList readings;
        for (std::size_t row = 0; row < sheet.session.Sheet().RowCount(); ++row) {
            readings << sheet.Reading(row);
        }
        return readings;
    }
    bool WaitIdle() {
        return QTest::qWaitFor([this] { return !capture.Busy(); }, kWaitMs);
    }

    Session sheet;
    SessionCapture capture{sheet.session, sheet.questions};
};

} // namespace

class SessionCaptureTest : public QObject {
    Q_OBJECT

private slots:
    void aCaptureFillsTheCellWithWhereItCameFrom_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("reading");
        QTest::addColumn<QString>("stored");
        // The transmitter reads 0.05 with nothing applied, 0.01 below then above: s = sqrt(2 · 0.01² / 1).
        QTest::newRow("SCPI on TCP") << "tcp"
                                     << "0.05"
                                     << "scpi|Bancal,CX-2,SN4471,2.13|2|0.014142";
        QTest::newRow("SCPI on a serial line") << "serial"
                                               << "0.05"
                                               << "scpi|Bancal,CX-2,SN4471,2.13|2|0.014142";
        // The control system's raw 1234 · 0.5 − 2.
        QTest::newRow("Modbus TCP") << "modbus"
                                    << "615"
                                    << "modbus|modbus://127.0.0.1:%1/1/10|1|0.0";
    }
    void aCaptureFillsTheCellWithWhereItCameFrom() {
        QFETCH(QString, source);
        QFETCH(QString, reading);
        QFETCH(QString, stored);
        TcpInstrument tcp;
        PtyInstrument pty;
        QModbusTcpServer controlSystem;
        StandardLink link = TcpLink(tcp.port());
        link.readingsPerPoint = 2;
        InstrumentReading instrumentReading;
        if (source == "serial") {
            if (pty.device().isEmpty()) {
                QSKIP("no pseudo-terminal");
            }
            link.kind = StandardLink::Kind::ScpiSerial;
            link.device = pty.device();
        } else if (source == "modbus") {
            const quint16 port = ClosedLoopbackPort();
            QVERIFY(ServeHoldingRegisters(controlSystem, port, kUnit));
            QVERIFY(controlSystem.setData(QModbusDataUnit::HoldingRegisters, kRegister, 1234));
            instrumentReading = ControlSystem(port);
            stored = stored.arg(port);
        }
        tcp.transmitter.halfSpread = pty.transmitter.halfSpread = 0.01;
        TempRecords records;
        CaptureSheet f(records, link, instrumentReading);
        QVERIFY(f.capture.Available());

        f.capture.Capture(1, Phase::Before);
        QVERIFY(f.capture.Busy());
        QVERIFY(f.WaitIdle());
        QCOMPARE(f.sheet.questions.failures, QStringList());
        QCOMPARE(f.sheet.Reading(1), reading);
        QCOMPARE(StoredAsFound(records), ";" + reading + ";;;");
        QCOMPARE(Query(records, QStringLiteral("SELECT reading_source, captured_from, samples, "
                                               "round(sample_std_dev, 6) FROM calibration_points WHERE "
                                               "phase = 'as_found' AND set_point_percent = 25")),
                 stored);
        const std::optional<ReadingProvenance> provenance = f.sheet.session.Provenance(1, Phase::Before);
        QVERIFY(provenance);
        QCOMPARE(provenance->capturedFrom, stored.section(u'|', 1, 1));
        QVERIFY(qAbs(provenance->capturedAt.secsTo(QDateTime::currentDateTimeUtc())) < 60);
        QVERIFY(!f.sheet.session.Provenance(1, Phase::After));
        // The standard's answer is kept in the register once it was asked.
        QCOMPARE(Query(records, QStringLiteral("SELECT link_identity FROM reference_standards")),
                 source == "modbus" ? QString() : QString::fromLatin1(SimulatedTransmitter::kIdentity));

        // Another sheet on the same draft shows where the reading came from.
        const auto program = records.Open();
        Session other(*program);
        QVERIFY(other.CommitTag(kTag));
        QCOMPARE(other.session.Provenance(1, Phase::Before), provenance);

        // Typed over, the reading is a typed one again.
        f.sheet.Type(1, Phase::Before, QStringLiteral("0.07"));
        QVERIFY(!f.sheet.session.Provenance(1, Phase::Before));
        QCOMPARE(Query(records, QStringLiteral("SELECT reading_text, reading_source, captured_from FROM "
                                               "calibration_points WHERE phase = 'as_found' AND "
                                               "set_point_percent = 25")),
                 QStringLiteral("0.07|typed|"));
    }

    // A reading captured before the tag names an instrument goes with the others when it is registered.
    void aNewTagIsRegisteredWithWhereItsReadingsCameFrom_data() {
        QTest::addColumn<bool>("tagFirst");
        QTest::newRow("the tag first, registered by the capture") << true;
        QTest::newRow("captured first, registered by a typed reading") << false;
    }
    void aNewTagIsRegisteredWithWhereItsReadingsCameFrom() {
        QFETCH(bool, tagFirst);
        TcpInstrument instrument;
        TempRecords records;
        Session sheet(*records.db);
        const ReferenceStandard standard =
            StandardRegister(*records.db).Create(Calibrator(TcpLink(instrument.port())));
        sheet.session.SetEntries({QStringLiteral("A. Roux"), standard, {}, {}, {}});
        SessionCapture capture(sheet.session, sheet.questions);
        if (tagFirst) {
            QVERIFY(sheet.CommitTag(QStringLiteral("PT-300")));
        }
        capture.Capture(2, Phase::Before);
        QVERIFY(QTest::qWaitFor([&] { return !capture.Busy(); }, kWaitMs));
        if (!tagFirst) {
            QVERIFY(sheet.CommitTag(QStringLiteral("PT-300")));
            sheet.Type(3, Phase::Before, QStringLiteral("190"));
        }
        QCOMPARE(sheet.questions.failures, QStringList());
        QCOMPARE(
            Query(records, QStringLiteral("SELECT tag, set_point_percent, reading_text, reading_source FROM "
                                          "calibration_points WHERE phase = 'as_found' AND reading_text "
                                          "IS NOT NULL")),
            tagFirst ? QStringLiteral("PT-300|50.0|0.05|scpi")
                     : QStringLiteral("PT-300|50.0|0.05|scpi\nPT-300|75.0|190|typed"));
        // The trail has the captured reading once, as captured: nobody typed it.
        QCOMPARE(Query(records, QStringLiteral("SELECT old_text, new_text, reading_source FROM audit_trail "
                                               "WHERE field = 'reading' AND set_point_percent = 50")),
                 QStringLiteral("|0.05|scpi"));
    }

    void aRunSetsEachPointAndCommitsItAsItComes() {
        TcpInstrument instrument;
        StandardLink link = TcpLink(instrument.port());
        link.sourceCommand = QStringLiteral("SOUR:CURR {valeur}");
        TempRecords records;
        CaptureSheet f(records, link);
        QStringList storedWhenCommitted;
        connect(&f.capture, &SessionCapture::readingCommitted, this,
                [&] { storedWhenCommitted << StoredAsFound(records); });

        f.capture.RunPhase(Phase::Before);
        QVERIFY(f.capture.Running());
        QVERIFY(f.WaitIdle());
        QCOMPARE(f.sheet.questions.failures, QStringList());
        QCOMPARE(SourceCommands(instrument.transmitter),
                 (QStringList{"SOUR:CURR 4", "SOUR:CURR 8", "SOUR:CURR 12", "SOUR:CURR 16", "SOUR:CURR 20"}));
        QCOMPARE(f.Readings(), (QStringList{"4.05", "8.05", "12.05", "16.05", "20.05"}));
        QCOMPARE(storedWhenCommitted, (QStringList{"4.05;;;;", "4.05;8.05;;;", "4.05;8.05;12.05;;",
                                                   "4.05;8.05;12.05;16.05;", "4.05;8.05;12.05;16.05;20.05"}));
        for (std::size_t row = 0; row < 5; ++row) {
            QVERIFY(f.sheet.session.Provenance(row, Phase::Before));
        }
        QVERIFY(f.sheet.questions.asked.isEmpty());
    }

    void aRunStoppedKeepsWhatWasCommitted_data() {
        QTest::addColumn<bool>("atOnce");
        QTest::addColumn<QStringList>("readings");
        QTest::newRow("« Arrêter »: after the point under way")
            << false << QStringList{"4.05", "", "", "", ""};
        QTest::newRow("the sheet closed: at once") << true << QStringList{"", "", "", "", ""};
    }
    void aRunStoppedKeepsWhatWasCommitted() {
        QFETCH(bool, atOnce);
        QFETCH(QStringList, readings);
        TcpInstrument instrument;
        StandardLink link = TcpLink(instrument.port());
        link.sourceCommand = QStringLiteral("SOUR:CURR {valeur}");
        link.settleSeconds = 0.2;
        TempRecords records;
        CaptureSheet f(records, link);
        QSignalSpy busy(&f.capture, &SessionCapture::busyChanged);

        f.capture.RunPhase(Phase::Before);
        atOnce ? f.capture.Abort() : f.capture.Stop();
        QVERIFY(f.WaitIdle());
        // Nothing comes later from the link.
        QTest::qWait(400);
        QCOMPARE(busy.count(), 2);
        QCOMPARE(f.Readings(), readings);
        QCOMPARE(StoredAsFound(records), readings.join(u';'));
        QCOMPARE(f.sheet.questions.failures, QStringList());
    }

    void filledPointsAreAskedAboutOnce_data() {
        QTest::addColumn<bool>("replace");
        QTest::addColumn<QStringList>("readings");
        QTest::newRow("replaced") << true << QStringList{"4.05", "8.05", "12.05", "16.05", "20.05"};
        QTest::newRow("only the empty points")
            << false << QStringList{"3.9", "8.05", "12.1", "16.05", "20.05"};
    }
    void filledPointsAreAskedAboutOnce() {
        QFETCH(bool, replace);
        QFETCH(QStringList, readings);
        TcpInstrument instrument;
        StandardLink link = TcpLink(instrument.port());
        link.sourceCommand = QStringLiteral("SOUR:CURR {valeur}");
        TempRecords records;
        CaptureSheet f(records, link);
        f.sheet.Type(0, Phase::Before, QStringLiteral("3.9"));
        f.sheet.Type(2, Phase::Before, QStringLiteral("12.1"));
        f.sheet.questions.answers = {replace};

        f.capture.RunPhase(Phase::Before);
        QVERIFY(f.WaitIdle());
        QCOMPARE(f.sheet.questions.asked, QStringList{QStringLiteral("remplacer les relevés")});
        QCOMPARE(f.Readings(), readings);
        QCOMPARE(StoredAsFound(records), readings.join(u';'));
        QCOMPARE(SourceCommands(instrument.transmitter).size(), replace ? 5 : 3);
        QCOMPARE(f.sheet.session.Provenance(0, Phase::Before).has_value(), replace);
    }

    void eachFaultIsToldOnceAndLosesNothing_data() {
        QTest::addColumn<int>("fault");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<int>("pointsDone");
        QTest::addColumn<QString>("message");
        using Fault = SimulatedTransmitter::Fault;
        QTest::newRow("connection refused") << int(Fault::None) << true << 0 << " : connexion refusée.";
        QTest::newRow("no answer") << int(Fault::Silence) << false << 0
                                   << " : pas de réponse dans le délai de 0,3 s.";
        QTest::newRow("answer too slow")
            << int(Fault::SlowAnswer) << false << 0 << " : pas de réponse dans le délai de 0,3 s.";
        QTest::newRow("not a number")
            << int(Fault::Garbage) << false << 0
            << " : la réponse « OVLD\\x01\\x02 range xxxxxxxxxxxxxxxxxxxx… » n'est pas un nombre.";
        QTest::newRow("instrument error")
            << int(Fault::ErrorQueue) << false << 0
            << " : l'instrument signale l'erreur « -222,\"Data out of range\" ».";
        QTest::newRow("link lost mid-run") << int(Fault::Disconnect) << false << 2 << " : liaison perdue.";
    }
    void eachFaultIsToldOnceAndLosesNothing() {
        QFETCH(int, fault);
        QFETCH(bool, refused);
        QFETCH(int, pointsDone);
        QFETCH(QString, message);
        TcpInstrument instrument;
        instrument.transmitter.fault = SimulatedTransmitter::Fault(fault);
        instrument.transmitter.answerDelayMs = 1000;
        instrument.transmitter.measuresBeforeDisconnect = 2;
        StandardLink link = TcpLink(refused ? ClosedLoopbackPort() : instrument.port());
        link.sourceCommand = QStringLiteral("SOUR:CURR {valeur}");
        link.timeoutMs = 300;
        TempRecords records;
        CaptureSheet f(records, link);
        f.sheet.Type(pointsDone, Phase::Before, QStringLiteral("9.5"));
        f.sheet.questions.answers = {true};

        f.capture.RunPhase(Phase::Before);
        QVERIFY(f.WaitIdle());
        // One box, and no other one later.
        QTest::qWait(300);
        QCOMPARE(f.sheet.questions.failures.size(), 1);
        const QString label = QStringLiteral("CAL-01 (127.0.0.1:%1)").arg(link.port);
        QCOMPARE(f.sheet.questions.failures.first(), label + message);
        QStringList expected{"4.05", "8.05", "", "", ""};
        for (int row = pointsDone; row < 5; ++row) {
            expected[row] = row == pointsDone ? QStringLiteral("9.5") : QString();
        }
        QCOMPARE(f.Readings(), expected);
        QCOMPARE(StoredAsFound(records), expected.join(u';'));

        // The cell's own capture fails alike, and the link is good again once the fault is gone.
        f.capture.Capture(4, Phase::Before);
        QVERIFY(f.WaitIdle());
        QCOMPARE(f.sheet.questions.failures.size(), 2);
        QCOMPARE(f.sheet.Reading(4), QString());
        if (!refused) {
            instrument.transmitter.fault = SimulatedTransmitter::Fault::None;
            f.capture.Capture(4, Phase::Before);
            QVERIFY(f.WaitIdle());
            QCOMPARE(f.sheet.questions.failures.size(), 2);
            QVERIFY(!f.sheet.Reading(4).isEmpty());
        }
    }

    // The draft changed by another program in the middle of a run: the refused reading is set aside
    // as a typed one would be, told once, and the run ends there.
    void aChangeMadeElsewhereEndsTheRunWithOneMessage() {
        TcpInstrument instrument;
        StandardLink link = TcpLink(instrument.port());
        link.sourceCommand = QStringLiteral("SOUR:CURR {valeur}");
        TempRecords records;
        CaptureSheet f(records, link);
        const auto program = records.Open();
        connect(&f.capture, &SessionCapture::readingCommitted, this, [&](std::size_t row) {
            if (row == 0) {
                Session other(*program);
                other.CommitTag(kTag);
                other.Type(4, Phase::After, QStringLiteral("20.1"));
            }
        });

        f.capture.RunPhase(Phase::Before);
        QVERIFY(f.WaitIdle());
        QTest::qWait(300);
        QCOMPARE(f.sheet.questions.failures.size(), 1);
        QCOMPARE(SourceCommands(instrument.transmitter).size(), 2);
        QCOMPARE(f.Readings(), (QStringList{"4.05", "8.05", "", "", ""}));
        QCOMPARE(f.sheet.session.UnsavedCells(),
                 (std::set<CheckSession::CellPlace>{{1, SheetColumn::ReadingBefore}}));
        QCOMPARE(StoredAsFound(records), QStringLiteral("4.05;;;;"));
        QVERIFY(f.sheet.session.Provenance(0, Phase::Before));
    }

    void controlSystemFaultsAreToldOnceAndLoseNothing_data() {
        QTest::addColumn<bool>("answersShort");
        QTest::addColumn<int>("registerAddress");
        QTest::addColumn<QString>("message");
        QTest::newRow("Modbus exception")
            << false << 200 << " : l'automate répond par l'exception Modbus 2 (adresse de registre refusée).";
        QTest::newRow("short answer")
            << true << kRegister << " : réponse Modbus incomplète, 1 registre(s) reçu(s) sur 2.";
    }
    void controlSystemFaultsAreToldOnceAndLoseNothing() {
        QFETCH(bool, answersShort);
        QFETCH(int, registerAddress);
        QFETCH(QString, message);
        QModbusTcpServer plain;
        ShortAnsweringServer shortAnswers;
        const quint16 port = ClosedLoopbackPort();
        QVERIFY(ServeHoldingRegisters(answersShort ? shortAnswers : plain, port, kUnit));
        InstrumentReading reading = ControlSystem(port);
        reading.registerAddress = registerAddress;
        reading.encoding = RegisterEncoding::Float32HighWordFirst;
        TempRecords records;
        CaptureSheet f(records, {}, reading);
        f.sheet.Type(0, Phase::Before, QStringLiteral("9.5"));
        f.sheet.questions.answers = {true};
        const QString expected =
            QStringLiteral("PT-101 (modbus://127.0.0.1:%1/1/%2)").arg(port).arg(registerAddress) + message;

        f.capture.Capture(0, Phase::Before);
        QVERIFY(f.WaitIdle());
        f.capture.RunPhase(Phase::Before);
        QVERIFY(f.WaitIdle());
        QTest::qWait(300);
        QCOMPARE(f.sheet.questions.failures, (QStringList{expected, expected}));
        QCOMPARE(f.Readings(), (QStringList{"9.5", "", "", "", ""}));
        QCOMPARE(StoredAsFound(records), QStringLiteral("9.5;;;;"));
    }
};

MIRELON_RECORDS_TEST_MAIN(SessionCaptureTest)
#include "tst_session_capture.moc"
