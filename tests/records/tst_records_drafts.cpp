// SPDX-License-Identifier: MIT
// Instruments and drafts as the sheet uses them: instruments found by a trimmed, unique tag; a
// draft saved change by change and read back exactly by another program; the numbers beside the
// texts formed again when the loop changes; a save over someone else's newer change refused.
#include "RecordsTestMain.h"
#include "RecordsTestSupport.h"

#include "checks/DraftVersion.h"
#include "checks/RecordHistory.h"
#include "database/IsoTime.h"
#include "database/RecordsFault.h"

#include <functional>

using namespace mirelon;
using namespace records_test;

namespace {

const SetPoint kZero{0, false};
const SetPoint kQuarter{25, false};
const SetPoint kHalf{50, false};

RecordsFault FaultOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const RecordsFault& fault) {
        return fault;
    }
    return RecordsFault(RecordsFault::Kind::Refused, QStringLiteral("no fault"));
}

const RecordPoint& PointAt(const Record& record, const SetPoint& point) {
    for (const RecordPoint& p : record.points) {
        if (p.point.percent == point.percent && p.point.descending == point.descending) {
            return p;
        }
    }
    static const RecordPoint none;
    return none;
}

QStringList Percents(const Record& record) {
    QStringList percents;
    for (const RecordPoint& p : record.points) {
        percents << QString::number(p.point.percent) + (p.point.descending ? QStringLiteral("v") : QString());
    }
    return percents;
}

} // namespace

class RecordsDraftsTest : public QObject {
    Q_OBJECT

private slots:
    void tagIsTrimmedAndUnique() {
        TempRecords records;
        InstrumentRegister instruments(*records.db);
        const Instrument created = instruments.Create(Transmitter(QStringLiteral("  PT-101\t")));
        QCOMPARE(created.fields.loop.tag, QStringLiteral("PT-101"));
        QCOMPARE(instruments.FindByTag(QStringLiteral(" PT-101 "))->id, created.id);
        QVERIFY(!instruments.FindByTag(QStringLiteral("PT-10")));
        QCOMPARE(FaultOf([&] { instruments.Create(Transmitter(QStringLiteral("PT-101"))); }).Text(),
                 QStringLiteral("Le repère « PT-101 » est déjà celui d'un autre instrument."));
        QCOMPARE(FaultOf([&] { instruments.Create(Transmitter(QStringLiteral("   "))); }).Text(),
                 QStringLiteral("Le repère est obligatoire."));
        const Instrument other = instruments.Create(Transmitter(QStringLiteral("PT-102")));
        QCOMPARE(
            FaultOf([&] { instruments.Update(other.id, Transmitter(QStringLiteral("PT-101"))); }).FaultKind(),
            RecordsFault::Kind::Refused);
        // Keeping its own tag is no clash.
        InstrumentFields renamed = Transmitter(QStringLiteral("PT-101"));
        renamed.loop.description = QStringLiteral("Autre désignation");
        QCOMPARE(instruments.Update(created.id, renamed).fields.loop.description,
                 QStringLiteral("Autre désignation"));
    }

    void fieldsOutOfRangeAreRefused_data() {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("message");
        QTest::newRow("infiniteScale")
            << 0 << QStringLiteral("Les bornes des échelles doivent être des nombres.");
        QTest::newRow("negativeTolerance")
            << 1 << QStringLiteral("La tolérance doit être un nombre positif ou nul.");
        QTest::newRow("negativeInterval")
            << 2 << QStringLiteral("L'intervalle doit être un nombre de mois positif ou nul.");
    }

    void fieldsOutOfRangeAreRefused() {
        QFETCH(int, field);
        QFETCH(QString, message);
        TempRecords records;
        InstrumentFields fields = Transmitter(QStringLiteral("PT-101"));
        if (field == 0) {
            fields.loop.scales.y = std::numeric_limits<double>::infinity();
        } else if (field == 1) {
            fields.tolerancePercentSpan = -0.1;
        } else {
            fields.intervalMonths = -1;
        }
        QCOMPARE(FaultOf([&] { InstrumentRegister(*records.db).Create(fields); }).Text(), message);
    }

    void retiredInstrumentStaysWithItsRecords() {
        TempRecords records;
        const Instrument instrument = records.AddTransmitter();
        records.CloseCheck(instrument.id);
        InstrumentRegister(*records.db).SetRetired(instrument.id, true);
        QVERIFY(InstrumentRegister(*records.db).Get(instrument.id).retired);
        QCOMPARE(RecordHistory(*records.db).Of(instrument.id).size(), std::size_t{1});
    }

    void oneDraftPerInstrument() {
        TempRecords records;
        const Instrument instrument = records.AddTransmitter();
        const Record first = DraftRecords(*records.db).OpenDraft(instrument.id);
        auto elsewhere = records.Open();
        QCOMPARE(DraftRecords(*elsewhere).OpenDraft(instrument.id).key.id, first.key.id);
        QCOMPARE(first.status, RecordStatus::Draft);
        QCOMPARE(first.loop.tag, QStringLiteral("PT-101"));
        QCOMPARE(first.startedAt, FixedNow());
        QCOMPARE(Percents(first), (QStringList{"0", "25", "50", "75", "100"}));
        QVERIFY(!first.toleranceText);
        QCOMPARE(first.tolerance, std::optional<double>(0.5));
    }

    void savedAsTypedAndReadBackElsewhere() {
        TempRecords records;
        const Instrument instrument = records.AddTransmitter();
        DraftRecords drafts(*records.db);
        RecordKey key = drafts.OpenDraft(instrument.id).key;
        const qint64 opened = key.version;
        drafts.Save(key, ReadingChange{kZero, Phase::Before, QStringLiteral("0,3")});
        drafts.Save(key, ReadingChange{kQuarter, Phase::Before, QStringLiteral("soixante")});
        drafts.Save(key, ReadingChange{kHalf, Phase::After, QStringLiteral("127")});
        drafts.Save(key, ToleranceChange{QStringLiteral("0,25")});
        drafts.Save(key, TechnicianChange{QStringLiteral("A. Roux")});
        drafts.Save(key, AppliedInputChange{kHalf, QStringLiteral("12.2")});
        QCOMPARE(key.version, opened + 6);

        auto elsewhere = records.Open();
        const Record read = DraftRecords(*elsewhere).OpenDraft(instrument.id);
        QCOMPARE(read.key.version, key.version);
        QCOMPARE(PointAt(read, kZero).asFoundText, QStringLiteral("0,3"));
        QCOMPARE(PointAt(read, kZero).asFoundError, std::optional<double>(0.12));
        QCOMPARE(PointAt(read, kQuarter).asFoundText, QStringLiteral("soixante"));
        QCOMPARE(PointAt(read, kQuarter).asFoundError, std::optional<double>());
        QCOMPARE(PointAt(read, kHalf).asLeftText, QStringLiteral("127"));
        QCOMPARE(PointAt(read, kHalf).appliedText, std::optional<QString>(QStringLiteral("12.2")));
        // 12.2 mA expects 128.125 bar, so 127 is 0.45 % of the span low.
        QCOMPARE(PointAt(read, kHalf).asLeftError, std::optional<double>(-0.45));
        QVERIFY(!PointAt(read, kZero).appliedText);
        QCOMPARE(read.toleranceText, std::optional<QString>(QStringLiteral("0,25")));
        QCOMPARE(read.tolerance, std::optional<double>(0.25));
        QCOMPARE(read.technician, QStringLiteral("A. Roux"));
        QCOMPARE(Client(records.path, QStringLiteral("SELECT reading_text, reading, error_percent_span FROM "
                                                     "calibration_points WHERE phase = 'as_found' AND "
                                                     "set_point_percent <= 25"))
                     .out,
                 QStringLiteral("0,3|0.3|0.12\nsoixante||\n"));
    }

    // What a paste brings around a reading is dropped; a reading that hides a control or invisible
    // character is never kept, neither its text nor a number read from it.
    void pastedReadingsKeepNoInvisibleCharacter_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::newRow("spaces around") << QStringLiteral(" 86.5 ") << QStringLiteral("86.5|86.5");
        QTest::newRow("no-break space after") << QStringLiteral("70.9\u00A0") << QStringLiteral("70.9|70.9");
        QTest::newRow("line end after") << QStringLiteral("100.1\r\n") << QStringLiteral("100.1|100.1");
        QTest::newRow("not a number, kept as typed") << QStringLiteral(" 1k\t") << QStringLiteral("1k|-");
        QTest::newRow("zero-width space") << QStringLiteral("\u200B50.3") << QStringLiteral("-|-");
        QTest::newRow("direction override") << QStringLiteral("\u202E3.05") << QStringLiteral("-|-");
        QTest::newRow("escape sequence") << QStringLiteral("\u001B[2J5") << QStringLiteral("-|-");
        QTest::newRow("line end inside") << QStringLiteral("50\n3") << QStringLiteral("-|-");
    }

    void pastedReadingsKeepNoInvisibleCharacter() {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        TempRecords records;
        const Instrument instrument = records.AddTransmitter();
        DraftRecords drafts(*records.db);
        RecordKey key = drafts.OpenDraft(instrument.id).key;
        drafts.Save(key, ReadingChange{kHalf, Phase::Before, typed});
        QCOMPARE(Client(records.path,
                        QStringLiteral(
                            "SELECT coalesce(reading_text, '-'), coalesce(CAST(reading AS TEXT), '-') "
                            "FROM calibration_points WHERE phase = 'as_found' AND set_point_percent = 50"))
                     .out,
                 stored + QLatin1Char('\n'));
    }

    // The same for the other typed numbers: an applied input and the tolerance.
    void pastedInputsAndToleranceKeepNoInvisibleCharacter() {
        TempRecords records;
        const Instrument instrument = records.AddTransmitter();
        DraftRecords drafts(*records.db);
        RecordKey key = drafts.OpenDraft(instrument.id).key;
        const auto stored = [&records] {
            return Client(records.path,
                          QStringLiteral(
                              "SELECT CAST(p.set_point_percent AS INTEGER), coalesce(p.applied_input_text, "
                              "'-'), "
                              "coalesce(CAST(p.applied_input AS TEXT), '-'), r.tolerance_text, "
                              "coalesce(CAST(r.tolerance_percent_span AS TEXT), '-') FROM record_points p "
                              "JOIN calibration_records r ON r.id = p.record_id "
                              "WHERE p.set_point_percent IN (25, 50) ORDER BY 1"))
                .out;
        };
        drafts.Save(key, AppliedInputChange{kQuarter, QStringLiteral("\t8,1 ")});
        drafts.Save(key, AppliedInputChange{kHalf, QStringLiteral("\u200B12")});
        drafts.Save(key, ToleranceChange{QStringLiteral(" 0,25\r\n")});
        QCOMPARE(stored(), QStringLiteral("25|8,1|8.1|0,25|0.25\n50||-|0,25|0.25\n"));
        drafts.Save(key, ToleranceChange{QStringLiteral("0.5\u202E")});
        QCOMPARE(stored(), QStringLiteral("25|8,1|8.1||-\n50||-||-\n"));
    }

    void clearedTextsAreNothingTyped() {
        TempRecords records;
        const Instrument instrument = records.AddTransmitter();
        DraftRecords drafts(*records.db);
        RecordKey key = drafts.OpenDraft(instrument.id).key;
        drafts.Save(key, ReadingChange{kZero, Phase::Before, QStringLiteral("0.3")});
        drafts.Save(key, ReadingChange{kZero, Phase::Before, QString()});
        drafts.Save(key, AppliedInputChange{kZero, QStringLiteral("")});
        const Record read = drafts.OpenDraft(instrument.id);
        QCOMPARE(PointAt(read, kZero).asFoundText, QString());
        // An applied input cleared is an empty text, not the set point's own input.
        QCOMPARE(PointAt(read, kZero).appliedText, std::optional<QString>(QString()));
        QCOMPARE(Client(records.path,
                        QStringLiteral("SELECT count(*) FROM calibration_points WHERE phase = 'as_found' "
                                       "AND set_point_percent = 0 AND reading_text IS NULL "
                                       "AND applied_input IS NULL"))
                     .out,
                 QStringLiteral("1\n"));
        drafts.Save(key, AppliedInputChange{kZero, std::nullopt});
        QVERIFY(!PointAt(drafts.OpenDraft(instrument.id), kZero).appliedText);
    }

    void withoutAdjustmentShowsAsFoundAsLeft() {
        TempRecords records;
        const Instrument instrument = records.AddTransmitter();
        DraftRecords drafts(*records.db);
        RecordKey key = drafts.OpenDraft(instrument.id).key;
        drafts.Save(key, ReadingChange{kZero, Phase::Before, QStringLiteral("0.3")});
        drafts.Save(key, ReadingChange{kZero, Phase::After, QStringLiteral("0.1")});
        drafts.Save(key, AdjustmentChange{true});
        Record read = drafts.OpenDraft(instrument.id);
        QVERIFY(read.withoutAdjustment);
        QCOMPARE(PointAt(read, kZero).asLeftText, QStringLiteral("0.3"));
        QCOMPARE(
            Client(records.path, QStringLiteral("SELECT reading_text FROM calibration_points WHERE phase = "
                                                "'as_left' AND set_point_percent = 0"))
                .out,
            QStringLiteral("0.3\n"));
        // Unchecked again, the as-left text typed before comes back.
        drafts.Save(key, AdjustmentChange{false});
        QCOMPARE(PointAt(drafts.OpenDraft(instrument.id), kZero).asLeftText, QStringLiteral("0.1"));
    }

    void changesSavedTogetherOrNotAtAll() {
        TempRecords records;
        const Instrument instrument = records.AddTransmitter();
        DraftRecords drafts(*records.db);
        RecordKey key = drafts.OpenDraft(instrument.id).key;
        const RecordKey before = key;
        const std::vector<DraftChange> changes{
            ReadingChange{kZero, Phase::Before, QStringLiteral("0.3")},
            ReadingChange{{12.5, false}, Phase::Before, QStringLiteral("1")}};
        QCOMPARE(FaultOf([&] { drafts.Save(key, changes); }).Text(),
                 QStringLiteral("Ce point n'appartient pas au relevé."));
        QCOMPARE(key.version, before.version);
        QCOMPARE(PointAt(drafts.OpenDraft(instrument.id), kZero).asFoundText, QString());
    }

    void newerChangeElsewhereIsNeverOverwritten() {
        TempRecords records;
        const Instrument instrument = records.AddTransmitter();
        auto other = records.Open();
        RecordKey mine = DraftRecords(*records.db).OpenDraft(instrument.id).key;
        RecordKey theirs = DraftRecords(*other).OpenDraft(instrument.id).key;
        records.now = FixedNow().addSecs(60);
        // When: the program's clock on a file; on a server its own clock, whatever the program says.
        const auto serverTime = [&records] {
            return FromIsoText(Query(records, QStringLiteral("SELECT server_time_text()")));
        };
        const QDateTime before = OnServer() ? serverTime() : records.now;
        DraftRecords(*other).Save(theirs, ReadingChange{kZero, Phase::Before, QStringLiteral("0.2")});
        const QDateTime after = OnServer() ? serverTime() : records.now;
        const RecordsFault refused = FaultOf([&] {
            DraftRecords(*records.db).Save(mine, ReadingChange{kZero, Phase::Before, QStringLiteral("0.3")});
        });
        QCOMPARE(refused.FaultKind(), RecordsFault::Kind::Conflict);
        // Who changed it: the other program's server role, or its user's login on a file.
        const auto message = [&other](const QDateTime& time) {
            return QStringLiteral("Le relevé de « PT-101 » a été modifié ailleurs depuis son "
                                  "chargement (par « %1 », le %2) ; ses changements sont "
                                  "repris, retapez la valeur pour l'enregistrer.")
                .arg(ChangeAuthor(other->Connection()),
                     time.toString(QStringLiteral("dd/MM/yyyy 'à' HH:mm")));
        };
        QVERIFY2(refused.Text() == message(before) || refused.Text() == message(after),
                 qPrintable(refused.Text()));
        QVERIFY(OnServer() || refused.Text().contains(QStringLiteral("le 14/03/2026 à 09:31")));
        const Record reopened = DraftRecords(*records.db).OpenDraft(instrument.id);
        QCOMPARE(PointAt(reopened, kZero).asFoundText, QStringLiteral("0.2"));
        mine = reopened.key;
        DraftRecords(*records.db).Save(mine, ReadingChange{kZero, Phase::Before, QStringLiteral("0.3")});
        QCOMPARE(PointAt(DraftRecords(*other).OpenDraft(instrument.id), kZero).asFoundText,
                 QStringLiteral("0.3"));
    }

    void draftFollowsItsInstrument() {
        TempRecords records;
        const Instrument instrument = records.AddTransmitter();
        DraftRecords drafts(*records.db);
        RecordKey key = drafts.OpenDraft(instrument.id).key;
        drafts.Save(key, ReadingChange{kHalf, Phase::Before, QStringLiteral("126")});
        drafts.Save(key, ReadingChange{kQuarter, Phase::Before, QStringLiteral("62")});
        drafts.Save(key, AppliedInputChange{kHalf, QStringLiteral("12.1")});
        InstrumentFields edited = Transmitter(QStringLiteral("PT-101A"));
        edited.loop.scales = {4, 20, 0, 160};
        edited.loop.points = CheckPoints::Eleven;
        edited.loop.roundTrip = true;
        edited.tolerancePercentSpan = 1;
        InstrumentRegister(*records.db).Update(instrument.id, edited);

        const Record moved = drafts.OpenDraft(instrument.id);
        QVERIFY(moved.key.version > key.version);
        QCOMPARE(moved.loop.tag, QStringLiteral("PT-101A"));
        QCOMPARE(moved.tolerance, std::optional<double>(1));
        QCOMPARE(moved.points.size(), std::size_t{21});
        // New scales put the typed applied input back on its set point: 12 mA expects 80 bar.
        QVERIFY(!PointAt(moved, kHalf).appliedText);
        QCOMPARE(PointAt(moved, kHalf).asFoundText, QStringLiteral("126"));
        QCOMPARE(PointAt(moved, kHalf).asFoundError, std::optional<double>(28.75));
        QCOMPARE(PointAt(moved, kQuarter).asFoundText, QString());

        // Back on five points, the reading set aside returns.
        edited.loop.points = CheckPoints::Five;
        edited.loop.roundTrip = false;
        InstrumentRegister(*records.db).Update(instrument.id, edited);
        const Record back = drafts.OpenDraft(instrument.id);
        QCOMPARE(Percents(back), (QStringList{"0", "25", "50", "75", "100"}));
        QCOMPARE(PointAt(back, kQuarter).asFoundText, QStringLiteral("62"));
    }

    // A flow transmitter, 0 to 250 mbar in, 4 to 20 mA out: its output follows the square root.
    void draftExpectsWhatItsTransferFunctionGives() {
        TempRecords records;
        InstrumentFields flow = Transmitter(QStringLiteral("FT-201"));
        flow.loop.scales = {0, 250, 4, 20};
        flow.loop.transfer = {TransferKind::SquareRoot, 1};
        const Instrument instrument = InstrumentRegister(*records.db).Create(flow);
        QCOMPARE(InstrumentRegister(*records.db).Get(instrument.id).fields.loop.transfer, flow.loop.transfer);
        DraftRecords drafts(*records.db);
        RecordKey key = drafts.OpenDraft(instrument.id).key;
        drafts.Save(key, ReadingChange{kQuarter, Phase::Before, QStringLiteral("12.16")});
        const QString expected =
            QStringLiteral("SELECT expected_output, error_percent_span FROM calibration_points "
                           "WHERE phase = 'as_found' AND set_point_percent = 25");
        // Each client prints a whole double its own way.
        QCOMPARE(Client(records.path, expected).out,
                 OnServer() ? QStringLiteral("12|1\n") : QStringLiteral("12.0|1.0\n"));
        QCOMPARE(Client(records.path, QStringLiteral("SELECT tag, transfer_function FROM instruments")).out,
                 QStringLiteral("FT-201|square_root\n"));

        // Back on the straight line, the draft expects what the line gives.
        flow.loop.transfer = {};
        InstrumentRegister(*records.db).Update(instrument.id, flow);
        QCOMPARE(Client(records.path, expected).out,
                 OnServer() ? QStringLiteral("8|26\n") : QStringLiteral("8.0|26.0\n"));
    }

    void typedToleranceOutlivesAnInstrumentEdit() {
        TempRecords records;
        const Instrument instrument = records.AddTransmitter();
        DraftRecords drafts(*records.db);
        RecordKey key = drafts.OpenDraft(instrument.id).key;
        drafts.Save(key, ToleranceChange{QStringLiteral("0.3")});
        InstrumentFields edited = Transmitter(QStringLiteral("PT-101"));
        edited.tolerancePercentSpan = 2;
        InstrumentRegister(*records.db).Update(instrument.id, edited);
        QCOMPARE(drafts.OpenDraft(instrument.id).tolerance, std::optional<double>(0.3));
    }

    void closedRecordKeepsItsLoop() {
        TempRecords records;
        const Instrument instrument = records.AddTransmitter();
        const qint64 closed = records.CloseCheck(instrument.id);
        InstrumentFields edited = Transmitter(QStringLiteral("PT-101B"));
        edited.loop.scales = {0, 10, -1, 1};
        edited.loop.outputUnit = QStringLiteral("V");
        edited.loop.transfer = {TransferKind::SquareRoot};
        InstrumentRegister(*records.db).Update(instrument.id, edited);
        const Record kept = RecordHistory(*records.db).Load(closed);
        QCOMPARE(kept.status, RecordStatus::Closed);
        QCOMPARE(kept.loop.tag, QStringLiteral("PT-101"));
        QCOMPARE(kept.loop.scales.y, 250.0);
        QCOMPARE(kept.loop.outputUnit, QStringLiteral("bar"));
        QCOMPARE(kept.loop.transfer, TransferFunction{});
        QCOMPARE(PointAt(kept, kZero).asFoundError, std::optional<double>(0.12));
        QCOMPARE(Client(records.path, QStringLiteral("SELECT DISTINCT tag FROM calibration_points")).out,
                 QStringLiteral("PT-101\n"));
    }
};

MIRELON_RECORDS_BOTH_ENGINES_TEST_MAIN(RecordsDraftsTest)
#include "tst_records_drafts.moc"
