// SPDX-License-Identifier: MIT
// The register of reference standards: what it refuses, and a record's standard, kept by the closed
// record as it was on the day while a draft follows the register.
#include "RecordsTestMain.h"
#include "RecordsTestSupport.h"

#include "checks/RecordHistory.h"

using namespace mirelon;
using namespace records_test;

class RecordsStandardsTest : public QObject {
    Q_OBJECT

private slots:
    void refusesWhatCannotNameAStandard_data() {
        QTest::addColumn<QString>("identifier");
        QTest::addColumn<QDate>("due");
        QTest::addColumn<QString>("message");
        QTest::newRow("blank") << QStringLiteral("  ") << QDate(2027, 1, 1)
                               << QStringLiteral("L'identifiant de l'étalon est obligatoire.");
        QTest::newRow("taken") << QStringLiteral(" ET-01 ") << QDate(2027, 1, 1)
                               << QStringLiteral("L'identifiant « ET-01 » est déjà celui d'un autre étalon.");
        QTest::newRow("noDueDate") << QStringLiteral("ET-02") << QDate()
                                   << QStringLiteral("La date d'échéance du certificat est obligatoire.");
    }

    void refusesWhatCannotNameAStandard() {
        QFETCH(QString, identifier);
        QFETCH(QDate, due);
        QFETCH(QString, message);
        TempRecords records;
        CalibratorId(*records.db);
        StandardRegister standards(*records.db);
        QCOMPARE(FaultText([&] { standards.Create({0, identifier, {}, {}, due, {}, {}}); }), message);
        ReferenceStandard second =
            standards.Create({0, QStringLiteral("ET-03"), {}, {}, QDate(2027, 1, 1), {}, {}});
        second.identifier = identifier;
        second.dueDate = due;
        QCOMPARE(FaultText([&] { standards.Update(second); }), message);
        QCOMPARE(standards.List().size(), std::size_t{2});
    }

    void closedRecordKeepsItsStandardAsOnTheDay() {
        TempRecords records;
        const Instrument instrument = records.AddTransmitter();
        const qint64 closed = records.CloseCheck(instrument.id);
        StandardRegister standards(*records.db);
        ReferenceStandard renewed = standards.Get(CalibratorId(*records.db));
        renewed.certificate = QStringLiteral("C-3001");
        renewed.dueDate = QDate(2028, 12, 31);
        standards.Update(renewed);

        const Record record = RecordHistory(*records.db).Load(closed);
        QVERIFY(record.standard);
        QCOMPARE(record.standard->identifier, QStringLiteral("ET-01"));
        QCOMPARE(record.standard->certificate, QStringLiteral("C-2291"));
        QCOMPARE(record.standard->dueDate, QDate(2027, 12, 31));

        DraftRecords drafts(*records.db);
        RecordKey key = drafts.OpenDraft(instrument.id).key;
        QVERIFY(!RecordHistory(*records.db).Load(key.id).standard);
        const std::vector<DraftChange> changes{
            StandardChange{renewed.id}, ConditionChange{RecordCondition::Humidity, QStringLiteral(" 45 ")},
            ConditionChange{RecordCondition::Procedure, QStringLiteral("PR-07")}};
        drafts.Save(key, changes);
        const Record draft = RecordHistory(*records.db).Load(key.id);
        QCOMPARE(draft.standard->certificate, QStringLiteral("C-3001"));
        QCOMPARE(draft.humidity, QStringLiteral("45"));
        QCOMPARE(draft.procedure, QStringLiteral("PR-07"));
        QCOMPARE(draft.ambientTemperature, QString());
    }

    // The file itself keeps a standard that records name, whatever client asks.
    void standardOfARecordIsNeverRemoved() {
        TempRecords records;
        records.CloseCheck(records.AddTransmitter().id);
        const ClientRun removal = Client(records.path, QStringLiteral("DELETE FROM reference_standards"));
        QVERIFY2(removal.err.contains(QStringLiteral("étalon utilisé par des relevés : suppression refusée")),
                 qPrintable(removal.err));
        QCOMPARE(StandardRegister(*records.db).List().size(), std::size_t{1});
    }
};

MIRELON_RECORDS_BOTH_ENGINES_TEST_MAIN(RecordsStandardsTest)
#include "tst_records_standards.moc"
