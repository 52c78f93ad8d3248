// SPDX-License-Identifier: MIT
// What the closing keeps of a check's uncertainty: each point's U and decision under the instrument's
// rule, the standard's accuracy and the instrument's identity as they were on the day, the
// verdicts the register reads, and the digest over all of it. The laboratory the team shares.
#include "RecordsTestMain.h"
#include "RecordsTestSupport.h"

#include "checks/ChainVerification.h"
#include "checks/RecordDigest.h"
#include "checks/RecordHistory.h"
#include "laboratory/LaboratoryRegister.h"

using namespace mirelon;
using namespace records_test;

namespace {

// A 0-10 bar transmitter on 4-20 mA, a tolerance of 0.25 % of span.
InstrumentFields PressureTransmitter(DecisionRule rule) {
    InstrumentFields fields;
    fields.loop = {QStringLiteral("PT-300"),
                   QStringLiteral("Pression ballon"),
                   QStringLiteral("Chaufferie"),
                   {0, 10, 4, 20},
                   QStringLiteral("bar"),
                   QStringLiteral("mA"),
                   CheckPoints::Five,
                   false,
                   {}};
    fields.identity = {QStringLiteral("Papeterie du Val"), QStringLiteral("Fabricant A"),
                       QStringLiteral("PX-20"), QStringLiteral("SN 0042"), rule};
    // The output runs over 16 mA, so 0.25 % of span is 0.04 mA: at 50 % the readings within
    // tolerance lie between 11.96 and 12.04 mA.
    fields.tolerancePercentSpan = 0.25;
    return fields;
}

// Its input set to 0.02 % of the value + 0.001 bar, its output read to 0.01 % + 0.0015 mA, k = 2.
ReferenceStandard SpecifiedCalibrator() {
    ReferenceStandard standard{0,
                               QStringLiteral("ET-20"),
                               QStringLiteral("Calibrateur de pression"),
                               QStringLiteral("C-4711"),
                               QDate(2027, 12, 31),
                               {},
                               {}};
    // The numbers are a percentage of the value, then a constant in the named unit. At 5 bar this
    // gives 0.001 + 0.001 = 0.002 bar, halved to a standard uncertainty by k = 2.
    standard.accuracy.input = StandardFunction{0.02, 0.001, u"bar"};
    standard.accuracy.output = StandardFunction{0.01, 0.0015, u"mA"};
    standard.traceability = QStringLiteral("raccordé au SI par le certificat C-4711");
    return standard;
}

// A closed check of a new PT-300 under `rule`, read `middle` at 50 % and right on elsewhere.
struct SpecifiedCheck {
    // The steps depend on each other: the draft needs the id of the registered instrument, the
    // standard change needs the id of the registered standard, and the closing comes after the
    // readings are saved.
    explicit SpecifiedCheck(DecisionRule rule, const QString& middle = QStringLiteral("12.004")) {
        instrument = InstrumentRegister(*records.db).Create(PressureTransmitter(rule));
        standard = StandardRegister(*records.db).Create(SpecifiedCalibrator());
        RecordKey key = DraftRecords(*records.db).OpenDraft(instrument.id).key;
        // The exact outputs are 4, 8, 12, 16 and 20 mA, so only the middle point can carry an
        // error. The default 12.004 is 0.004 mA high, 0.025 % of span, well within tolerance. The
        // number of decimals matters too, because the resolution term is taken from the reading as
        // typed.
        const QStringList readings{QStringLiteral("4.000"), QStringLiteral("8.000"), middle,
                                   QStringLiteral("16.000"), QStringLiteral("20.000")};
        // These points are paired with the readings by index, so they must come in ascending order
        // and be no more than five.
        const std::vector<SetPoint> points = SetPoints(CheckPoints::Five, false);
        std::vector<DraftChange> changes{TechnicianChange{QStringLiteral("A. Roux")},
                                         StandardChange{standard.id}};
        for (std::size_t i = 0; i < points.size(); ++i) {
            // Both phases get the same reading, so a test may expect the same decision and verdict
            // as found and as left.
            changes.push_back(ReadingChange{points[i], Phase::Before, readings[int(i)]});
            changes.push_back(ReadingChange{points[i], Phase::After, readings[int(i)]});
        }
        DraftRecords(*records.db).Save(key, changes);
        CloseRecord(*records.db, key, kSigningPassword);
        recordId = key.id;
    }

    // Declared first, so the database is ready before the constructor's body uses it and outlives
    // the other members.
    TempRecords records;
    Instrument instrument;
    ReferenceStandard standard;
    qint64 recordId = 0;
};

// Reads the as-found row at 50 % through a separate client instead of the test's own connection,
// so it sees what was really stored. The four columns come back on one line joined by '|', and
// callers rely on their order: U, U in % of span, decision, rule.
QString MiddlePoint(const TempRecords& records) {
    return Client(records.path,
                  QStringLiteral("SELECT expanded_uncertainty, expanded_uncertainty_percent_span, "
                                 "decision, decision_rule FROM calibration_points "
                                 "WHERE set_point_percent = 50 AND phase = 'as_found'"))
        .out.trimmed();
}

} // namespace

class RecordsUncertaintyTest : public QObject {
    Q_OBJECT

private slots:
    // The worked point: s = 5 bar, u_in = (0.0002 * 5 + 0.001) / 2 = 0.001 bar, 0.0016 mA at the
    // output; u_out = (0.0001 * 12.004 + 0.0015) / 2 = 0.0013502 mA; u_res = 0.001 / (2 sqrt 3) =
    // 0.000288675 mA; u_c = 0.00211338 mA, U = 0.00422676 mA, U% = 0.0264172 (shown 0.027).
    void closingKeepsEachPointsUncertaintyAndDecision() {
        const SpecifiedCheck check(DecisionRule::Simple);
        const QStringList middle = MiddlePoint(check.records).split(u'|');
        QCOMPARE(middle.size(), 4);
        // Six significant digits keep the comparison with the hand calculation clear of the last
        // digits of a stored double.
        QCOMPARE(QString::number(middle[0].toDouble(), 'g', 6), QStringLiteral("0.00422676"));
        QCOMPARE(QString::number(middle[1].toDouble(), 'g', 6), QStringLiteral("0.0264172"));
        QCOMPARE(middle[2], QStringLiteral("conforming"));
        QCOMPARE(middle[3], QStringLiteral("simple"));
        const Record record = RecordHistory(*check.records.db).Load(check.recordId);
        // Index 2 is the 50 % point of the five. The as-left phase is looked at here because the
        // query above reads only the as-found one.
        QCOMPARE(record.points[2].asLeft.decision, std::optional(Decision::Conforming));
        // The expected value is rounded to eight decimals, which can be off by 5e-9, so the margin
        // is 1e-8.
        QVERIFY(qAbs(*record.points[2].asFound.expanded - 0.00422676) < 1e-8);
    }

    // At 50 % the error is +0.24 % of span: within T = 0.25 but beyond T - U% = 0.223.
    void theRuleDecidesThePhaseAndTheRegistersState_data() {
        // The rule travels as an int, which the test table can hold without registering the enum,
        // and is cast back when the check is built.
        QTest::addColumn<int>("rule");
        QTest::addColumn<QString>("decision");
        QTest::addColumn<bool>("conforming");
        // The same error gives three outcomes: 0.24 is under 0.25, so simple acceptance passes it;
        // it is over 0.223, so the guard band refuses it; the third rule calls that zone
        // conditional, and conditional still counts as conforming for the verdict.
        QTest::newRow("simple") << int(DecisionRule::Simple) << QStringLiteral("conforming") << true;
        QTest::newRow("guardBand") << int(DecisionRule::GuardBand) << QStringLiteral("non_conforming")
                                   << false;
        QTest::newRow("nonBinary") << int(DecisionRule::NonBinary)
                                   << QStringLiteral("conditionally_conforming") << true;
    }

    void theRuleDecidesThePhaseAndTheRegistersState() {
        QFETCH(int, rule);
        QFETCH(QString, decision);
        QFETCH(bool, conforming);
        // 12.0384 - 12 = 0.0384 mA, and 0.0384 / 16 = 0.24 % of span.
        const SpecifiedCheck check(static_cast<DecisionRule>(rule), QStringLiteral("12.0384"));
        QCOMPARE(MiddlePoint(check.records).section(u'|', 2, 2), decision);
        const Record record = RecordHistory(*check.records.db).Load(check.recordId);
        // The other four points are right on, so a false verdict here shows that one refused point
        // is enough to fail the phase.
        QCOMPARE(record.asFoundVerdict->conforming, conforming);
        QCOMPARE(record.asLeftVerdict->conforming, conforming);
        // Fetched again from the register, since the instrument held by the check was copied
        // before the closing.
        QCOMPARE(InstrumentRegister(*check.records.db).Get(check.instrument.id).lastConforming, conforming);
    }

    // The register's later edits reach drafts, never a closed record.
    void closedRecordKeepsAccuracyAndIdentityAsOnTheDay() {
        SpecifiedCheck check(DecisionRule::GuardBand);
        RecordsDatabase& db = *check.records.db;
        // A copy of the stored standard keeps its id, so the update reaches the very standard the
        // closed record used.
        ReferenceStandard changed = check.standard;
        // Removing the output accuracy altogether also tests that a missing part does not empty
        // the one kept by the record.
        changed.accuracy.output.reset();
        changed.traceability = QStringLiteral("raccordé par C-5000");
        StandardRegister(db).Update(changed);
        InstrumentFields fields = check.instrument.fields;
        fields.identity = {QStringLiteral("Autre client"), {}, {}, {}, DecisionRule::NonBinary};
        InstrumentRegister(db).Update(check.instrument.id, fields);

        // Loaded after both updates, and compared with freshly built values rather than with
        // anything read back from the registers.
        const Record closed = RecordHistory(db).Load(check.recordId);
        QCOMPARE(closed.standard->accuracy, SpecifiedCalibrator().accuracy);
        QCOMPARE(closed.standard->traceability, SpecifiedCalibrator().traceability);
        QCOMPARE(closed.identity, PressureTransmitter(DecisionRule::GuardBand).identity);

        RecordKey key = DraftRecords(db).OpenDraft(check.instrument.id).key;
        // The draft has to name the standard before it can show its accuracy, while the
        // instrument's identity follows without any change being saved.
        DraftRecords(db).Save(key, {StandardChange{changed.id}});
        const Record draft = RecordHistory(db).Load(key.id);
        QCOMPARE(draft.standard->accuracy, changed.accuracy);
        QCOMPARE(draft.identity, fields.identity);
    }

    // A check closed before rules were kept reads as simple acceptance, with no U and no decision.
    void recordWithoutTheNewColumnsReadsAsSimpleAcceptance() {
        TempRecords records;
        const qint64 id = records.CloseCheck(records.AddTransmitter().id);
        const Record record = RecordHistory(*records.db).Load(id);
        QCOMPARE(record.identity.rule, DecisionRule::Simple);
        // The uncertainty is absent, not zero: a zero would claim a perfect measurement.
        QVERIFY(!record.points[0].asFound.expanded);
        QCOMPARE(
            Client(records.path, QStringLiteral("SELECT count(*) FROM calibration_points WHERE "
                                                "expanded_uncertainty IS NULL AND decision_rule = 'simple'"))
                .out.trimmed(),
            QStringLiteral("10"));
    }

    // Every U is in the digest: a U changed after the closing is a changed record.
    void theDigestCoversEveryUncertainty() {
        const SpecifiedCheck check(DecisionRule::NonBinary);
        const QSqlDatabase db = check.records.db->Connection();
        // The check is the first one closed in a new database, so its text starts from the start
        // of the chain instead of an earlier record's digest.
        const QByteArray text = CanonicalRecordText(db, check.recordId, kChainStart);
        // The line break in the searched text ends the value, so 0.02 cannot match a longer number
        // such as 0.025.
        QVERIFY(text.contains("standard_input_percent_of_value=0.02\n"));
        QVERIFY(text.contains("standard_output_constant=0.0015\n"));
        QVERIFY(text.contains("standard_traceability=raccordé au SI par le certificat C-4711\n"));
        QVERIFY(text.contains("decision_rule=non_binary\n"));
        QVERIFY(text.contains("serial_number=SN 0042\n"));
        QVERIFY(text.contains("as_found_decision=conforming\n"));
        // One line for each of the five set points, as-found phase only; the edit below covers the
        // as-left one.
        QCOMPARE(text.count("as_found_expanded_uncertainty="), 5);
        // The chain must be whole before the edit, or the fault found afterwards would prove
        // nothing.
        QVERIFY(CheckChain(db).faults.empty());
        // As a hand edit would, the guard on closed points lifted first.
        const QString lift = OnServer() ? QStringLiteral("ALTER TABLE record_points DISABLE TRIGGER "
                                                         "record_points_closed_update; ")
                                        : QStringLiteral("DROP TRIGGER record_points_closed_update; ");
        const ClientRun edit =
            Client(check.records.path,
                   lift + QStringLiteral("UPDATE record_points SET as_left_expanded_uncertainty = 0.001 "
                                         "WHERE set_point_percent = 50"));
        // An edit that failed would leave the record as it was, so its error is shown here rather
        // than as a puzzling fault count below.
        QVERIFY2(edit.err.isEmpty(), qPrintable(edit.err));
        const ChainCheck after = CheckChain(db);
        // There is one closed record, hence one fault, and it must be reported as changed content.
        QCOMPARE(after.faults.size(), std::size_t{1});
        QVERIFY(after.faults[0].contentChanged);
    }

    void laboratoryIsSharedByEveryProgram() {
        TempRecords records;
        // Before anything is set, the register gives an empty laboratory rather than failing.
        QCOMPARE(LaboratoryRegister(*records.db).Get(), Laboratory{});
        LaboratoryRegister(*records.db)
            .Set({QStringLiteral(" Laboratoire de métrologie "),
                  QStringLiteral("12 rue des Forges\n38000 Grenoble")});
        const std::unique_ptr<RecordsDatabase> other = records.Open();
        const Laboratory shared{QStringLiteral("Laboratoire de métrologie"),
                                QStringLiteral("12 rue des Forges\n38000 Grenoble")};
        QCOMPARE(LaboratoryRegister(*other).Get(), shared);
        // Now the other way round: the first connection must see the second one's write, and an
        // empty address replaces the earlier one instead of leaving it.
        LaboratoryRegister(*other).Set({QStringLiteral("Labo B"), {}});
        QCOMPARE(LaboratoryRegister(*records.db).Get(), (Laboratory{QStringLiteral("Labo B"), {}}));
    }
};

MIRELON_RECORDS_BOTH_ENGINES_TEST_MAIN(RecordsUncertaintyTest)
#include "tst_records_uncertainty.moc"
