// SPDX-License-Identifier: MIT
// Where readings come from: a standard's link and its answer to *IDN?, an instrument's reading from
// the control system, and each reading's provenance, kept by the draft, the closing, a correction,
// the digest and the public view.
#include "LinkExamples.h"
#include "RecordsTestMain.h"
#include "RecordsTestSupport.h"

#include "checks/ChainVerification.h"
#include "checks/RecordDigest.h"
#include "checks/RecordHistory.h"

using namespace mirelon;
using namespace records_test;

// QTest::addColumn and QFETCH carry a column's values as meta types, so both structs are declared
// as such. The macro specialises a global template, so it stands outside the namespaces and takes
// the qualified name.
Q_DECLARE_METATYPE(mirelon::StandardLink)
Q_DECLARE_METATYPE(mirelon::InstrumentReading)

namespace {

// The registers keep the timeout too, which no dialog field sets.
StandardLink TcpLink() {
    StandardLink link = ExampleTcpLink();
    link.timeoutMs = 1500;
    return link;
}

StandardLink SerialLink() {
    return ExampleSerialLink();
}

InstrumentReading ModbusReading() {
    InstrumentReading reading = ExampleModbusReading();
    reading.timeoutMs = 800;
    return reading;
}

// Works on a copy, so the shared kCalibrator keeps its own link and each test varies nothing but
// the link.
ReferenceStandard CalibratorWith(const StandardLink& link) {
    ReferenceStandard standard = kCalibrator;
    standard.link = link;
    return standard;
}

// Three samples from the calibrator at 10:15:30 local time (UTC+01:00), the way a capture keeps them.
ReadingProvenance FromCalibrator() {
    // The offset is given in seconds, 3600 for one hour, and is part of what must survive storage:
    // the draft test expects 2026-03-14T10:15:30+01:00 back, not the same instant turned into UTC.
    return {ReadingProvenance::Source::Scpi, QStringLiteral("Etalons SA,CL-7,4411,2.1"),
            QDateTime(QDate(2026, 3, 14), QTime(10, 15, 30), QTimeZone(3600)), 3, 0.0021};
}

ReadingProvenance FromControlSystem() {
    // An offset of zero is a case of its own: it is expected in the table as +00:00, so both
    // sources store their time in one form.
    return {ReadingProvenance::Source::Modbus, QStringLiteral("modbus://10.0.4.21:1502/17/1200"),
            QDateTime(QDate(2026, 3, 14), QTime(9, 20), QTimeZone(0)), 4, 0.125};
}

// In a record's five points, at 0, 25, 50, 75 and 100 %, this one sits at index 2, which is where
// the tests below look for it.
const SetPoint kHalfway{50, false};

} // namespace

// Each test opens its own TempRecords, so no test depends on what another stored or on the order
// they run in. A slot ending in _data supplies the rows for the slot of the same name, which Qt
// Test then runs once per row.
class RecordsCaptureTest : public QObject {
    Q_OBJECT

private slots:
    // The default link stands for a standard that has none; it has to come back as such, not as a
    // half-filled link.
    void standardKeepsItsLink_data() {
        QTest::addColumn<StandardLink>("link");
        QTest::newRow("none") << StandardLink{};
        QTest::newRow("scpiTcp") << TcpLink();
        QTest::newRow("scpiSerial") << SerialLink();
    }

    // Create is checked through a separate Get, so the link must really have been stored, while
    // Update is checked by the standard it returns. The edit changes one field and compares the
    // whole link, which shows that the others are not lost on the way.
    void standardKeepsItsLink() {
        QFETCH(StandardLink, link);
        TempRecords records;
        StandardRegister standards(*records.db);
        const ReferenceStandard created = standards.Create(CalibratorWith(link));
        QCOMPARE(standards.Get(created.id).link, link);
        ReferenceStandard edited = created;
        edited.link.readingsPerPoint = 5;
        QCOMPARE(standards.Update(edited).link, edited.link);
    }

    // The answer to *IDN? is the standard's word, kept on connecting: never taken from an edit, kept
    // while the link points where it did, blanked once it points elsewhere.
    void identityNamesTheInstrumentLastReached() {
        TempRecords records;
        StandardRegister standards(*records.db);
        ReferenceStandard standard = CalibratorWith(TcpLink());
        standard.link.identity = QStringLiteral("typed by hand");
        standard = standards.Create(standard);
        QCOMPARE(standard.link.identity, QString());

        // The answer arrives with its line ending. Blanks around it are trimmed, so the stored
        // text starts at the maker's name and ends at the version.
        standards.KeepIdentity(standard.id, QStringLiteral(" Etalons SA,CL-7,4411,2.1\r\n"));
        QCOMPARE(standards.Get(standard.id).link.identity, QStringLiteral("Etalons SA,CL-7,4411,2.1"));
        // Control characters inside the answer each become a space: the tab between A and B, and
        // the escape before [2J. What follows the escape is printable and stays, which gives "A B
        // [2J".
        standards.KeepIdentity(standard.id, QStringLiteral("A\tB\x1b[2J"));
        QCOMPARE(standards.Get(standard.id).link.identity, QStringLiteral("A B [2J"));
        // Puts a plausible identity back, so that the two edits below have something to keep and
        // then to blank.
        standards.KeepIdentity(standard.id, QStringLiteral("Etalons SA,CL-7,4411,2.1"));

        standard.link.identity = QStringLiteral("typed by hand");
        // A new measure command does not change where the link points, so the stored identity
        // outlives the edit and wins over the typed one.
        standard.link.measureCommand = QStringLiteral("MEAS:CURR?");
        QCOMPARE(standards.Update(standard).link.identity, QStringLiteral("Etalons SA,CL-7,4411,2.1"));
        // The host is part of where the link points. The edit still carries the typed identity,
        // and the blank result shows that it is not used to fill the gap.
        standard.link.host = QStringLiteral("banc-4.atelier.example");
        QCOMPARE(standards.Update(standard).link.identity, QString());

        // The register holds a single standard here, so the next id belongs to none, and the call
        // must fail rather than pass without effect.
        QCOMPARE(FaultText([&] { standards.KeepIdentity(standard.id + 1, QStringLiteral("X")); }),
                 QStringLiteral("Cet étalon n'existe pas dans le registre."));
    }

    // Each row spoils one field of a link that is otherwise accepted, so the message can only come
    // from that field.
    void refusesALinkItCannotUse_data() {
        QTest::addColumn<StandardLink>("link");
        QTest::addColumn<QString>("message");
        // Takes any callable, since each lambda below has a type of its own, and applies it to a
        // fresh link so no change leaks into the next row.
        const auto tcp = [](auto change) {
            StandardLink link = TcpLink();
            change(link);
            return link;
        };
        QTest::newRow("host") << tcp([](StandardLink& l) { l.host = QStringLiteral("banc 3"); })
                              << QStringLiteral("L'hôte doit être un nom d'hôte ou une adresse IPv4.");
        // One past 65535, the highest port there is.
        QTest::newRow("port") << tcp([](StandardLink& l) { l.port = 65536; })
                              << QStringLiteral("Le port doit être un nombre entier de 1 à 65535.");
        // A line feed ends a SCPI message, so the text after it would reach the instrument as a
        // second command, here a reset.
        QTest::newRow("measureLineEnd")
            << tcp([](StandardLink& l) { l.measureCommand = QStringLiteral("MEAS?\n*RST"); })
            << QStringLiteral("La commande de mesure est obligatoire, en caractères imprimables seulement.");
        // {valeur} marks where the value to apply goes; without it the command would send 12 at
        // every point.
        QTest::newRow("sourceWithoutValue")
            << tcp([](StandardLink& l) { l.sourceCommand = QStringLiteral("SOUR:CURR 12"); })
            << QStringLiteral(
                   "La commande de source doit contenir {valeur}, en caractères imprimables seulement.");
        QTest::newRow("readings") << tcp([](StandardLink& l) {
            l.readingsPerPoint = 0;
        }) << QStringLiteral("Le nombre de lectures par point doit être un entier d'au moins 1.");
        // Zero is allowed, for a source that needs no wait, so the first whole number refused is
        // -1.
        QTest::newRow("settle") << tcp([](StandardLink& l) {
            l.settleSeconds = -1;
        }) << QStringLiteral("La stabilisation doit être un nombre de secondes positif ou nul.");
        StandardLink serial = SerialLink();
        // Blanks alone count as no device at all.
        serial.device = QStringLiteral("  ");
        QTest::newRow("device")
            << serial
            << QStringLiteral("Le périphérique doit être le chemin d'une liaison série, tel /dev/ttyUSB0.");
        // Starts again from a good link, or the blank device of the row above would still be in
        // it.
        serial = SerialLink();
        serial.baudRate = 0;
        QTest::newRow("baud") << serial
                              << QStringLiteral("Le débit doit être un nombre entier positif de bauds.");
    }

    // Both ways in are tried, Create and Update. The standard stored in between has no link, and
    // must still have none after the refused update.
    void refusesALinkItCannotUse() {
        QFETCH(StandardLink, link);
        QFETCH(QString, message);
        TempRecords records;
        StandardRegister standards(*records.db);
        QCOMPARE(FaultText([&] { standards.Create(CalibratorWith(link)); }), message);
        const ReferenceStandard kept = standards.Create(CalibratorWith(StandardLink{}));
        QCOMPARE(FaultText([&] { standards.Update(CalibratorWith(link)); }), message);
        QCOMPARE(standards.Get(kept.id).link, StandardLink{});
    }

    // A reading can be added to an instrument that had none, or be there from its creation. The
    // fields still hold the Modbus reading when the second instrument is created, so only its tag
    // changes.
    void instrumentKeepsItsReading() {
        TempRecords records;
        InstrumentRegister instruments(*records.db);
        InstrumentFields fields = Transmitter(QStringLiteral("PT-101"));
        const Instrument typed = instruments.Create(fields);
        QCOMPARE(typed.fields.reading, InstrumentReading{});
        fields.reading = ModbusReading();
        QCOMPARE(instruments.Update(typed.id, fields).fields.reading, ModbusReading());
        fields.loop.tag = QStringLiteral("PT-102");
        const Instrument created = instruments.Create(fields);
        QCOMPARE(instruments.Get(created.id).fields.reading, ModbusReading());
    }

    // As for the links, each row spoils a single field of a good reading, mostly by going one step
    // past the end of its range.
    void refusesAReadingItCannotUse_data() {
        QTest::addColumn<InstrumentReading>("reading");
        QTest::addColumn<QString>("message");
        const auto modbus = [](auto change) {
            InstrumentReading reading = ModbusReading();
            change(reading);
            return reading;
        };
        // The last part exceeds 255. The text must not slip through as a host name just because it
        // fails as an IPv4 address.
        QTest::newRow("host") << modbus([](InstrumentReading& r) { r.host = QStringLiteral("10.0.4.256"); })
                              << QStringLiteral("L'hôte doit être un nom d'hôte ou une adresse IPv4.");
        QTest::newRow("port") << modbus([](InstrumentReading& r) { r.port = 0; })
                              << QStringLiteral("Le port doit être un nombre entier de 1 à 65535.");
        QTest::newRow("unit") << modbus([](InstrumentReading& r) { r.unitId = 256; })
                              << QStringLiteral("L'esclave doit être un nombre entier de 0 à 255.");
        QTest::newRow("register") << modbus([](InstrumentReading& r) { r.registerAddress = 65536; })
                                  << QStringLiteral("Le registre doit être un nombre entier de 0 à 65535.");
        // 65535 is a register in range, but a 32-bit float starting there would need 65536 as its
        // second. Starting at 65534 it takes 65534 and 65535, the last pair that fits.
        QTest::newRow("floatPastTheLastRegister")
            << modbus([](InstrumentReading& r) { r.registerAddress = 65535; })
            << QStringLiteral(
                   "Un flottant 32 bits occupe deux registres : le registre doit être au plus 65534.");
        QTest::newRow("factor") << modbus([](InstrumentReading& r) { r.factor = 0; })
                                << QStringLiteral("Le facteur doit être un nombre non nul.");
    }

    // The refused update is followed by a fresh Get, which must show the reading the instrument
    // had before: none.
    void refusesAReadingItCannotUse() {
        QFETCH(InstrumentReading, reading);
        QFETCH(QString, message);
        TempRecords records;
        InstrumentRegister instruments(*records.db);
        InstrumentFields fields = Transmitter(QStringLiteral("PT-101"));
        fields.reading = reading;
        QCOMPARE(FaultText([&] { instruments.Create(fields); }), message);
        const Instrument kept = records.AddTransmitter();
        QCOMPARE(FaultText([&] { instruments.Update(kept.id, fields); }), message);
        QCOMPARE(instruments.Get(kept.id).fields.reading, InstrumentReading{});
    }

    // A captured reading keeps where it came from, in the draft and in the view; typing over it, or
    // clearing it, makes it a typed reading again.
    void draftKeepsEachReadingsProvenance() {
        TempRecords records;
        DraftRecords drafts(*records.db);
        RecordKey key = drafts.OpenDraft(records.AddTransmitter().id).key;
        // One save mixes the cases: a captured reading on each side of the same point, a typed
        // one, and an empty text that arrives with a provenance.
        const std::vector<DraftChange> captured{
            ReadingChange{kHalfway, Phase::Before, QStringLiteral("126.004"), FromCalibrator()},
            ReadingChange{kHalfway, Phase::After, QStringLiteral("125.01"), FromControlSystem()},
            ReadingChange{{0, false}, Phase::Before, QStringLiteral("0.3")},
            ReadingChange{{100, false}, Phase::Before, QString(), FromCalibrator()}};
        drafts.Save(key, captured);

        // Loads the record anew on each call, so the checks see what was stored and not what the
        // draft holds in memory.
        const auto point = [&records](qint64 id, std::size_t index) {
            return RecordHistory(*records.db).Load(id).points.at(index);
        };
        QCOMPARE(point(key.id, 2).asFoundProvenance, FromCalibrator());
        QCOMPARE(point(key.id, 2).asLeftProvenance, FromControlSystem());
        QCOMPARE(point(key.id, 0).asFoundProvenance, std::nullopt);
        // An empty text leaves no reading to have come from anywhere, so the provenance sent along
        // with it is dropped.
        QCOMPARE(point(key.id, 4).asFoundProvenance, std::nullopt);
        // Text and whole numbers, which both engines' clients print alike.
        const QString provenance = QStringLiteral(
            "SELECT CAST(set_point_percent AS INTEGER), phase, reading_text, reading_source, captured_from, "
            "captured_at, samples, CAST(sample_std_dev AS TEXT) FROM calibration_points "
            "WHERE set_point_percent IN (0, 50, 100)");
        // Three points with two phases each give six rows. A typed reading has the source "typed"
        // and blank capture columns, while a side without a reading has no source either, even at
        // 100 %, where a provenance was sent.
        QCOMPARE(Query(records, provenance).split(u'\n'),
                 QStringList({QStringLiteral("0|as_found|0.3|typed||||"), QStringLiteral("0|as_left||||||"),
                              QStringLiteral("50|as_found|126.004|scpi|Etalons SA,CL-7,4411,2.1|"
                                             "2026-03-14T10:15:30+01:00|3|0.0021"),
                              QStringLiteral("50|as_left|125.01|modbus|modbus://10.0.4.21:1502/17/1200|"
                                             "2026-03-14T09:20:00+00:00|4|0.125"),
                              QStringLiteral("100|as_found||||||"), QStringLiteral("100|as_left||||||")}));

        // The change carries no provenance, so the as-found one goes. The as-left reading of the
        // same point was not touched and keeps its own.
        drafts.Save(key, ReadingChange{kHalfway, Phase::Before, QStringLiteral("126.01")});
        QCOMPARE(point(key.id, 2).asFoundProvenance, std::nullopt);
        QCOMPARE(point(key.id, 2).asLeftProvenance, FromControlSystem());
    }

    // Left as found, the as-left readings are the as-found ones, provenance and all, stored so at the
    // closing; the digest covers the provenance, and a correction starts from it.
    void closingAndCorrectionKeepTheProvenance() {
        TempRecords records;
        DraftRecords drafts(*records.db);
        RecordKey key = drafts.OpenDraft(records.AddTransmitter().id).key;
        // The as-left readings serve for both sides because a check can only be left as found when
        // its as-found readings are within tolerance.
        records.Fill(key, kAsLeft, kAsLeft);
        // 124.9 against 125 on a span of 250 is an error of -0.04 %, so the captured reading still
        // allows the closing.
        const std::vector<DraftChange> changes{
            AdjustmentChange{true},
            ReadingChange{kHalfway, Phase::Before, QStringLiteral("124.9"), FromCalibrator()}};
        drafts.Save(key, changes);
        CloseRecord(*records.db, key, kSigningPassword);

        const Record closed = RecordHistory(*records.db).Load(key.id);
        // No as-left provenance was ever entered; the closing takes it from the as-found side.
        QCOMPARE(closed.points.at(2).asLeftProvenance, FromCalibrator());
        QCOMPARE(Query(records,
                       QStringLiteral("SELECT as_left_source, as_left_captured_from, as_left_samples FROM "
                                      "record_points WHERE set_point_percent = 50")),
                 QStringLiteral("scpi|Etalons SA,CL-7,4411,2.1|3"));
        const QString text =
            QString::fromUtf8(CanonicalRecordText(records.db->Connection(), key.id, kChainStart));
        // The digest is taken over this text, so the names, their order and the number format are
        // all fixed. The expected piece runs from the decisions to the start of the as-left
        // source, to pin where the provenance lines go.
        QVERIFY2(text.contains(
                     QStringLiteral("\nas_found_decision=conforming\nas_left_decision=conforming\n"
                                    "as_found_source=scpi\nas_found_captured_from=Etalons SA,CL-7,4411,2.1\n"
                                    "as_found_captured_at=2026-03-14T10:15:30+01:00\nas_found_samples=3\n"
                                    "as_found_sample_std_dev=0.0021\nas_left_source=scpi\n")),
                 qPrintable(text));
        // A point's source lines, not its trail's entries.
        QCOMPARE(text.count(QStringLiteral("\nas_found_source=")) +
                     text.count(QStringLiteral("\nas_left_source=")),
                 2);
        // The check must arrive at the same text and digest from the stored rows, provenance
        // included.
        QVERIFY(CheckChain(records.db->Connection()).faults.empty());

        // The correction's draft is loaded back from the database. The captured point brings its
        // provenance on both sides, and a typed point next to it must not gain one.
        const Record correction =
            RecordHistory(*records.db).Load(drafts.StartCorrection(key.id, kCorrectionReason).key.id);
        QCOMPARE(correction.points.at(2).asFoundProvenance, FromCalibrator());
        QCOMPARE(correction.points.at(2).asLeftProvenance, FromCalibrator());
        QCOMPARE(correction.points.at(1).asFoundProvenance, std::nullopt);
    }
};

// The class is declared in this .cpp file, so the moc output is included after it for Q_OBJECT to
// link.
MIRELON_RECORDS_BOTH_ENGINES_TEST_MAIN(RecordsCaptureTest)
#include "tst_records_capture.moc"
