// SPDX-License-Identifier: MIT
// Closing a check into a numbered record: what it requires, its number, date and verdicts, the
// register's summary and due date, corrections that name what they correct, and the history with
// its drift.
#include "RecordsTestMain.h"
#include "RecordsTestSupport.h"

#include "checks/RecordHistory.h"
#include "database/RecordsFault.h"

#include <functional>

using namespace mirelon;
using namespace records_test;

namespace {

// Ten in the morning at a fixed UTC+01:00, so the calendar date does not shift with the time zone
// of the machine running the test.
QDateTime At(int year, int month, int day) {
    return QDateTime(QDate(year, month, day), QTime(10, 0), QTimeZone(3600));
}

// As-left readings erring 0 at every point.
const QStringList kExact{QStringLiteral("0"), QStringLiteral("62.5"), QStringLiteral("125"),
                         QStringLiteral("187.5"), QStringLiteral("250")};

// Keeps the points' order, and keeps a point without an error as an empty entry, so a comparison
// with a list of numbers also fails when a point has none.
std::vector<std::optional<double>> Errors(const CheckErrors& check) {
    std::vector<std::optional<double>> errors;
    for (const PointError& p : check.points) {
        errors.push_back(p.shownError);
    }
    return errors;
}

using Errs = std::vector<std::optional<double>>;

} // namespace

// The tests share no state: each has its own TempRecords, whose clock stands at FixedNow until
// SetNow moves it. Dates and report numbers can therefore be compared exactly.
class RecordsClosingTest : public QObject {
    Q_OBJECT

private slots:
    // The number in the first column picks a scenario and is not a count: 0 types nothing, 1 to 3
    // spoil one entry of a complete draft, 4 and 5 leave the instrument as found, 6 and 7 vary the
    // standard's due date. An empty message means that the closing must succeed.
    void closingNamesWhatIsMissing_data() {
        QTest::addColumn<int>("typed");
        QTest::addColumn<QString>("missing");
        // All gaps are named in one message, each with its points, so the technician need not try
        // again to learn of the next one.
        QTest::newRow("nothingTyped")
            << 0
            << QStringLiteral("Pour clore la vérification, il manque : les relevés avant à 0 "
                              "%, 25 %, 50 %, 75 %, 100 % ; les relevés après à 0 %, 25 %, "
                              "50 %, 75 %, 100 % ; le nom du technicien ; l'étalon utilisé.");
        // A text that is no number counts as a missing reading, and only its own point is named.
        QTest::newRow("oneReadingNotANumber")
            << 1 << QStringLiteral("Pour clore la vérification, il manque : les relevés avant à 50 %.");
        QTest::newRow("toleranceNotANumber")
            << 2 << QStringLiteral("Pour clore la vérification, il manque : une tolérance valide.");
        QTest::newRow("appliedInputNotANumber")
            << 3 << QStringLiteral("Pour clore la vérification, il manque : les entrées appliquées à 50 %.");
        // The as-left readings are empty here and are not asked for, since the as-found ones stand
        // in for them.
        QTest::newRow("leftAsFoundWithoutAsLeft") << 4 << QString();
        QTest::newRow("leftAsFoundButFoundOutOfTolerance")
            << 5
            << QStringLiteral(
                   "Sans réglage n'est possible que si les relevés avant réglage sont dans la tolérance.");
        // Due on 13 March, the day before the closing: the certificate no longer covers the check.
        QTest::newRow("standardExpired")
            << 6
            << QStringLiteral("Le certificat de l'étalon « ET-09 » est échu depuis le 14/03/2026 : "
                              "choisissez un étalon valide pour clore la vérification.");
        // The due date itself is still covered: due on 14 March and closed on 14 March passes.
        QTest::newRow("standardDueOnTheDay") << 7 << QString();
    }

    void closingNamesWhatIsMissing() {
        QFETCH(int, typed);
        QFETCH(QString, missing);
        TempRecords records;
        const Instrument instrument = records.AddTransmitter();
        DraftRecords drafts(*records.db);
        RecordKey key = drafts.OpenDraft(instrument.id).key;
        // The higher scenarios are tested first, because each branch is open at the top: 6 and 7
        // would also satisfy the conditions below.
        if (typed >= 6) {
            records.Fill(key);
            // The register gives the id on creation, hence the 0 here and the use of the returned
            // id in the change.
            const ReferenceStandard expiring{
                0, QStringLiteral("ET-09"), {}, {}, QDate(2026, 3, typed == 6 ? 13 : 14), {}, {}};
            drafts.Save(key, StandardChange{StandardRegister(*records.db).Create(expiring).id});
        } else if (typed >= 4) {
            // kAsFound is beyond the tolerance at 100 %, kExact within it everywhere.
            records.Fill(key, typed == 4 ? kExact : kAsFound, QStringList(5));
            drafts.Save(key, AdjustmentChange{true});
        } else if (typed > 0) {
            records.Fill(key);
            const DraftChange spoilers[] = {ReadingChange{{50, false}, Phase::Before, QStringLiteral("abc")},
                                            ToleranceChange{QStringLiteral("x")},
                                            AppliedInputChange{{50, false}, QStringLiteral("x")}};
            // The array follows the scenario numbers from 1, so scenario 2 applies entry 1, the
            // tolerance. Reordering one without the other would set the wrong message against the
            // wrong change.
            drafts.Save(key, spoilers[typed - 1]);
        }
        // A copy, because the closing works on key itself and the checks below need the version
        // from before it.
        const RecordKey before = key;
        QCOMPARE(FaultText([&] { CloseRecord(*records.db, key); }), missing);
        const Record after = RecordHistory(*records.db).Load(key.id);
        QCOMPARE(after.status, missing.isEmpty() ? RecordStatus::Closed : RecordStatus::Draft);
        // A refused closing must move neither the caller's version nor the stored one, or the next
        // save with this key would no longer match the draft.
        if (!missing.isEmpty()) {
            QCOMPARE(key.version, before.version);
            QCOMPARE(after.key.version, before.version);
        }
    }

    void closedRecordIsNumberedDatedAndJudged() {
        TempRecords records;
        const Instrument instrument = records.AddTransmitter();
        RecordKey key = DraftRecords(*records.db).OpenDraft(instrument.id).key;
        records.Fill(key);
        const ClosedRecord closed = CloseRecord(*records.db, key);
        QCOMPARE(closed.reportNumber, QStringLiteral("2026-0001"));
        QCOMPARE(closed.closedAt, FixedNow());
        const Record record = RecordHistory(*records.db).Load(key.id);
        QCOMPARE(record.status, RecordStatus::Closed);
        QCOMPARE(record.reportNumber, closed.reportNumber);
        QCOMPARE(record.closedAt, FixedNow());
        // The largest error is chosen by size and keeps its sign. As found it is 0.6, at 100 %; as
        // left it is -0.1, at 75 %, ahead of the 0.08 at 100 %. The first is out of tolerance, the
        // second within it.
        QCOMPARE(record.asFoundVerdict->largestError, 0.6);
        QVERIFY(!record.asFoundVerdict->conforming);
        QCOMPARE(record.asLeftVerdict->largestError, -0.1);
        QVERIFY(record.asLeftVerdict->conforming);
        // Once closed, the record refuses a second closing and any further entry with the same
        // message.
        QCOMPARE(FaultText([&] { CloseRecord(*records.db, key); }),
                 QStringLiteral("Le relevé de « PT-101 » est clos ; il ne peut plus être modifié."));
        QCOMPARE(FaultText([&] {
                     DraftRecords(*records.db).Save(key, TechnicianChange{QStringLiteral("B. Martin")});
                 }),
                 QStringLiteral("Le relevé de « PT-101 » est clos ; il ne peut plus être modifié."));
    }

    // Numbers run in one series over all instruments and start again at 0001 with the year of the
    // closing.
    void reportNumbersAreNeverGivenTwice() {
        TempRecords records;
        const qint64 first = records.AddTransmitter(QStringLiteral("PT-101")).id;
        const qint64 second = records.AddTransmitter(QStringLiteral("PT-102")).id;
        RecordHistory history(*records.db);
        // Closes a whole check and reads the number back from the stored record.
        const auto numberOf = [&](qint64 instrument) {
            return history.Load(records.CloseCheck(instrument)).reportNumber;
        };
        QCOMPARE(numberOf(first), QStringLiteral("2026-0001"));
        QCOMPARE(numberOf(second), QStringLiteral("2026-0002"));
        // The counter lost to a hand edit: the numbers already given are still skipped.
        QCOMPARE(Client(records.path, QStringLiteral("DELETE FROM report_counters")).exitCode, 0);
        // With 0001 and 0002 found among the records, the next free number is 0003, although the
        // lost counter alone would start over.
        QCOMPARE(numberOf(first), QStringLiteral("2026-0003"));
        records.SetNow(At(2027, 1, 2));
        QCOMPARE(numberOf(second), QStringLiteral("2027-0001"));
    }

    // The next draft starts blank: neither the readings nor the technician's name come over from
    // the closed check. Only a correction starts from an earlier record.
    void nextCheckIsANewDraft() {
        TempRecords records;
        const Instrument instrument = records.AddTransmitter();
        const qint64 closed = records.CloseCheck(instrument.id);
        const Record next = DraftRecords(*records.db).OpenDraft(instrument.id);
        QVERIFY(next.key.id != closed);
        QCOMPARE(next.status, RecordStatus::Draft);
        QCOMPARE(next.points.front().asFoundText, QString());
        QCOMPARE(next.technician, QString());
    }

    void leftAsFoundIsStoredAsSuch() {
        TempRecords records;
        const Instrument instrument = records.AddTransmitter();
        RecordKey key = DraftRecords(*records.db).OpenDraft(instrument.id).key;
        // The as-left 999 is filled in before the check is marked as left as found, so the closing
        // has real texts to replace and not just gaps.
        records.Fill(key, kExact, QStringList(5, QStringLiteral("999")));
        DraftRecords(*records.db).Save(key, AdjustmentChange{true});
        CloseRecord(*records.db, key);
        // IS DISTINCT FROM also counts a null against a value as a difference, where a plain <>
        // would give null and leave the row out of the count.
        QCOMPARE(
            Client(records.path,
                   QStringLiteral("SELECT count(*) FROM record_points WHERE as_left_text IS DISTINCT FROM "
                                  "as_found_text OR as_left_error IS DISTINCT FROM as_found_error"))
                .out,
            QStringLiteral("0\n"));
        // 999 would be far out of tolerance at every point, so a conforming verdict shows that it
        // was judged on the as-found readings.
        QVERIFY(RecordHistory(*records.db).Load(key.id).asLeftVerdict->conforming);
    }

    // Each row closes one check and then asks for the state on a chosen day. The due date is the
    // closing date plus the interval in calendar months.
    void registerSummaryAndState_data() {
        QTest::addColumn<QDateTime>("closedAt");
        QTest::addColumn<int>("interval");
        QTest::addColumn<QStringList>("asLeft");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QDate>("due");
        QTest::addColumn<InstrumentState>("state");
        // A month after 31 January would be 31 February, so the date is held to the month's last
        // day, the 28th. On 10 February that is 18 days off, which counts as soon.
        QTest::newRow("monthEndHeld") << At(2025, 1, 31) << 1 << kAsLeft << QDate(2025, 2, 10)
                                      << QDate(2025, 2, 28) << InstrumentState::DueSoon;
        // Twelve months after 29 February 2024 there is no such day, so the due date is 28
        // February 2025.
        QTest::newRow("leapDay") << At(2024, 2, 29) << 12 << kAsLeft << QDate(2024, 6, 1)
                                 << QDate(2025, 2, 28) << InstrumentState::UpToDate;
        QTest::newRow("overdue") << At(2024, 1, 31) << 12 << kAsLeft << QDate(2026, 3, 14)
                                 << QDate(2025, 1, 31) << InstrumentState::Overdue;
        // An interval of 0 means no periodic check. The invalid QDate stands for the missing due
        // date in this column.
        QTest::newRow("noInterval") << At(2024, 1, 31) << 0 << kAsLeft << QDate(2026, 3, 14) << QDate()
                                    << InstrumentState::NoDueDate;
        // The next check is nearly a year away, yet the state is not up to date: an as-left
        // verdict out of tolerance comes before the due date.
        QTest::newRow("leftOutOfTolerance") << At(2026, 3, 1) << 12 << kAsFound << QDate(2026, 3, 14)
                                            << QDate(2027, 3, 1) << InstrumentState::NonConforming;
    }

    void registerSummaryAndState() {
        QFETCH(QDateTime, closedAt);
        QFETCH(int, interval);
        QFETCH(QStringList, asLeft);
        QFETCH(QDate, today);
        QFETCH(QDate, due);
        QFETCH(InstrumentState, state);
        TempRecords records;
        InstrumentFields fields = Transmitter(QStringLiteral("PT-101"));
        fields.intervalMonths = interval;
        InstrumentRegister instruments(*records.db);
        const Instrument instrument = instruments.Create(fields);
        // Asked before anything is closed, when there is no date to count from.
        QCOMPARE(instrument.State(today), InstrumentState::NeverChecked);
        // The clock is set before the closing because the closing takes its date from it.
        records.SetNow(closedAt);
        records.CloseCheck(instrument.id, kAsFound, asLeft);
        const Instrument checked = instruments.Get(instrument.id);
        QCOMPARE(checked.lastCalibrated, closedAt);
        // An absent due date is turned into an invalid QDate, so that it compares equal to the one
        // in the noInterval row.
        QCOMPARE(checked.nextDue.value_or(QDate()), due);
        QCOMPARE(checked.State(today), state);
    }

    void intervalEditMovesTheDueDate() {
        TempRecords records;
        InstrumentRegister instruments(*records.db);
        const Instrument instrument = records.AddTransmitter();
        records.SetNow(At(2025, 8, 31));
        records.CloseCheck(instrument.id);
        InstrumentFields fields = instrument.fields;
        fields.intervalMonths = 6;
        // Counted again from the last closing, not from the day of the edit: six months after 31
        // August 2025 is 28 February 2026, held to the month's end.
        QCOMPARE(instruments.Update(instrument.id, fields).nextDue, std::optional<QDate>(QDate(2026, 2, 28)));
        // Read with the database's own client, to show that the new date is in the table and not
        // only worked out for the returned instrument.
        QCOMPARE(Client(records.path, QStringLiteral("SELECT next_due FROM instruments")).out,
                 QStringLiteral("2026-02-28\n"));
    }

    void correctionNamesWhatItCorrects() {
        TempRecords records;
        const Instrument instrument = records.AddTransmitter();
        // The original and its correction are closed on different days, so the summary's date
        // below tells which of the two it comes from.
        records.SetNow(At(2026, 3, 1));
        const qint64 original = records.CloseCheck(instrument.id);
        records.SetNow(At(2026, 3, 5));
        DraftRecords drafts(*records.db);
        // Blanks alone are no reason. Around a real reason they are trimmed, as the next call
        // shows.
        QCOMPARE(FaultText([&] { drafts.StartCorrection(original, QStringLiteral(" \t")); }),
                 QStringLiteral("Le motif de la correction est obligatoire."));
        Record correction = drafts.StartCorrection(original, QStringLiteral("  ") + kCorrectionReason);
        QCOMPARE(correction.correctionReason, kCorrectionReason);
        // While a correction is open, starting it again gives the same draft. The new reason is
        // ignored: the closed correction is found further down with the first one.
        QCOMPARE(drafts.StartCorrection(original, QStringLiteral("autre")).key.id, correction.key.id);
        QCOMPARE(correction.correctsId, std::optional<qint64>(original));
        QCOMPARE(correction.correctsReportNumber, QStringLiteral("2026-0001"));
        QCOMPARE(correction.technician, QStringLiteral("A. Roux"));
        QCOMPARE(correction.points[4].asLeftText, QStringLiteral("250.2"));
        // Besides a correction, the instrument's next check opens as usual.
        QVERIFY(drafts.OpenDraft(instrument.id).key.id != correction.key.id);
        // 251.5 against 250 on a span of 250 is an error of 0.6 %, beyond the tolerance, so the
        // corrected verdict differs from the original's.
        drafts.Save(correction.key, ReadingChange{{100, false}, Phase::After, QStringLiteral("251.5")});
        CloseRecord(*records.db, correction.key);

        const std::vector<HistoryEntry> history = RecordHistory(*records.db).Of(instrument.id);
        QCOMPARE(history.size(), std::size_t{2});
        // The correction is listed ahead of the record it corrects, and each of the two names the
        // other's number.
        QCOMPARE(history[0].reportNumber, QStringLiteral("2026-0002"));
        QCOMPARE(history[0].correctsReportNumber, QStringLiteral("2026-0001"));
        QCOMPARE(history[1].reportNumber, QStringLiteral("2026-0001"));
        QCOMPARE(history[1].correctedByReportNumber, QStringLiteral("2026-0002"));
        QCOMPARE(RecordHistory(*records.db).Load(history[0].recordId).correctionReason, kCorrectionReason);
        // The original keeps its own verdict and readings; a correction adds a record and never
        // rewrites one.
        QVERIFY(history[1].asLeft.conforming);
        QCOMPARE(RecordHistory(*records.db).Load(original).points[4].asLeftText, QStringLiteral("250.2"));
        // The correction stands in the original's place: its date, its as-left verdict.
        const Instrument summary = InstrumentRegister(*records.db).Get(instrument.id);
        QCOMPARE(summary.lastCalibrated, At(2026, 3, 1));
        QVERIFY(!summary.lastConforming);

        // A record is corrected once. A further correction has to start from the latest one, as
        // the last check here does with 2026-0002.
        QCOMPARE(FaultText([&] { drafts.StartCorrection(original, kCorrectionReason); }),
                 QStringLiteral("Le relevé 2026-0001 a déjà été corrigé par le relevé 2026-0002."));
        QCOMPARE(FaultText([&] {
                     // The next check's draft, opened above, is still open and gives the id of a
                     // record that is not closed.
                     drafts.StartCorrection(drafts.OpenDraft(instrument.id).key.id, kCorrectionReason);
                 }),
                 QStringLiteral("Seul un relevé clos se corrige."));
        QCOMPARE(drafts.StartCorrection(history[0].recordId, kCorrectionReason).correctsReportNumber,
                 QStringLiteral("2026-0002"));
    }

    void historyAndDrift() {
        TempRecords records;
        const Instrument instrument = records.AddTransmitter();
        // Both checks have the same as-found readings and differ as left, so each expected list of
        // errors points to one check only.
        const qint64 first = records.CloseCheck(instrument.id, kAsFound, kAsLeft);
        const qint64 second = records.CloseCheck(instrument.id, kAsFound, kExact);
        RecordHistory history(*records.db);
        const std::vector<HistoryEntry> entries = history.Of(instrument.id);
        QCOMPARE(entries.size(), std::size_t{2});
        QCOMPARE(entries[0].recordId, second);
        QCOMPARE(entries[0].technician, QStringLiteral("A. Roux"));
        QCOMPARE(entries[0].asFound.largestError, 0.6);
        QCOMPARE(entries[0].asLeft.largestError, 0.0);
        // As found {0.12, -0.2, 0.4, 0, 0.6} against the first check's as left {0.04, 0.04, -0.04, -0.1,
        // 0.08}.
        QCOMPARE(entries[0].largestDrift, std::optional<double>(0.52));
        QCOMPARE(entries[1].recordId, first);
        // The first check has nothing before it, so it has no drift at all rather than a drift of
        // zero.
        QVERIFY(!entries[1].largestDrift);
        const Record draft = DraftRecords(*records.db).OpenDraft(instrument.id);
        // A draft already has its reference: the as-left errors of the last closed check, which
        // are all 0 here because that check was left at kExact.
        const std::optional<CheckErrors> reference = history.DriftReference(draft.key.id);
        QVERIFY(reference);
        QCOMPARE(Errors(*reference), (Errs{0, 0, 0, 0, 0}));
        QCOMPARE(Errors(*history.DriftReference(second)), (Errs{0.04, 0.04, -0.04, -0.1, 0.08}));
        QVERIFY(!history.DriftReference(first));
    }

    // The first check is corrected after the second was closed. The second must then be measured
    // against the corrected as-left readings, so its drift is worked out from the records as they
    // stand and not fixed at its closing.
    void driftFollowsTheCorrection() {
        TempRecords records;
        const Instrument instrument = records.AddTransmitter();
        const qint64 first = records.CloseCheck(instrument.id, kAsFound, kAsLeft);
        const qint64 second = records.CloseCheck(instrument.id, kAsFound, kAsLeft);
        DraftRecords drafts(*records.db);
        Record correction = drafts.StartCorrection(first, kCorrectionReason);
        // Replaces every as-left reading by one without error. The correction's own points give
        // the set points, in the same order as kExact.
        for (int i = 0; i < 5; ++i) {
            drafts.Save(correction.key,
                        ReadingChange{correction.points[std::size_t(i)].point, Phase::After, kExact[i]});
        }
        CloseRecord(*records.db, correction.key);
        QCOMPARE(Errors(*RecordHistory(*records.db).DriftReference(second)), (Errs{0, 0, 0, 0, 0}));
        // At 100 % the drift is now 0.6 - 0 = 0.6, where the uncorrected reference would give
        // 0.52.
        QCOMPARE(RecordHistory(*records.db).Of(instrument.id).front().largestDrift,
                 std::optional<double>(0.6));
    }

    // Errors are percentages of the scale, so those taken before and after a change of scale
    // cannot be subtracted from each other. The later check then has no drift, although an earlier
    // one exists.
    void noDriftAcrossOtherScales() {
        TempRecords records;
        const Instrument instrument = records.AddTransmitter();
        records.CloseCheck(instrument.id);
        InstrumentFields fields = instrument.fields;
        // Made after the first closing, so the first record keeps the scales it was checked with
        // and only the second has the new ones.
        fields.loop.scales.y = 400;
        InstrumentRegister(*records.db).Update(instrument.id, fields);
        records.CloseCheck(instrument.id);
        QVERIFY(!RecordHistory(*records.db).Of(instrument.id).front().largestDrift);
    }

    void closedRecordFoundByItsNumber() {
        TempRecords records;
        const qint64 closed = records.CloseCheck(records.AddTransmitter().id);
        RecordHistory history(*records.db);
        // The number leads back to the record's id, while a number not yet given yields an empty
        // result and no fault.
        QCOMPARE(history.LoadByReportNumber(QStringLiteral("2026-0001"))->key.id, closed);
        QVERIFY(!history.LoadByReportNumber(QStringLiteral("2026-0002")));
    }
};

// As the tests form a class inside a .cpp file, its moc output has to be included at the end,
// after the class is complete.
MIRELON_RECORDS_BOTH_ENGINES_TEST_MAIN(RecordsClosingTest)
#include "tst_records_closing.moc"
