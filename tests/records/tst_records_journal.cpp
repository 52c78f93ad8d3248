// SPDX-License-Identifier: MIT
// The journal of closings: each closing leaves its line there before it is done, a journal that
// cannot be written leaves the record a draft, and the chain's check finds what the records no longer
// hold of it: a record gone, set back to draft, or sealed again with another digest.
#include "RecordsTestMain.h"
#include "RecordsTestSupport.h"

#include "checks/ChainVerification.h"
#include "checks/ClosingJournal.h"

using namespace mirelon;
using namespace records_test;

namespace {
// The owner's statement run on the last closed record with the guards lifted, on either engine.
QString BehindTheGuards(const QString& statement) {
    return OnServer()
               ? QStringLiteral("ALTER TABLE calibration_records DISABLE TRIGGER USER; %1").arg(statement)
               : QStringLiteral("DROP TRIGGER calibration_records_closed_update; %1").arg(statement);
}
} // namespace

class RecordsJournalTest : public QObject {
    Q_OBJECT

private slots:
    void closingsAreJournaledInOrder() {
        TempRecords records;
        records.journal = records.folder.filePath(QStringLiteral("journal.txt"));
        records.db = records.Open();
        records.CloseCheck(records.AddTransmitter().id);
        const QString first = CheckChain(records.db->Connection()).lastDigest;
        records.CloseCheck(records.AddTransmitter(QStringLiteral("PT-102")).id);
        const ChainCheck check = CheckChain(records.db->Connection());
        const std::vector<JournalLine> journal = ReadJournal(records.journal);
        QCOMPARE(journal.size(), std::size_t(2));
        QCOMPARE(journal[0].reportNumber, QStringLiteral("2026-0001"));
        QCOMPARE(journal[0].digest, first);
        QCOMPARE(journal[1].reportNumber, QStringLiteral("2026-0002"));
        QCOMPARE(journal[1].digest, check.lastDigest);
        QVERIFY(JournalMismatches(records.db->Connection(), journal, check.lastDigest).empty());
    }

    // A folder in place of the journal: nothing can be appended there.
    void unwritableJournalLeavesADraft() {
        TempRecords records;
        records.journal = records.folder.path();
        records.db = records.Open();
        RecordKey key = DraftRecords(*records.db).OpenDraft(records.AddTransmitter().id).key;
        records.Fill(key);
        const QString message = FaultText([&] { CloseRecord(*records.db, key, kSigningPassword); });
        QVERIFY2(message.contains(records.folder.path()), qPrintable(message));
        QCOMPARE(
            Query(records, QStringLiteral("SELECT status, report_number IS NULL FROM calibration_records")),
            OnServer() ? QStringLiteral("draft|t") : QStringLiteral("draft|1"));
        records.journal.clear();
        records.db = records.Open();
        QCOMPARE(CloseRecord(*records.db, key, kSigningPassword).reportNumber, QStringLiteral("2026-0001"));
    }

    void chainIsCheckedAgainstTheJournal_data() {
        QTest::addColumn<QString>("tamper");
        QTest::addColumn<QString>("journalLine");
        QTest::addColumn<QString>("found");
        QTest::newRow("last record set back to draft")
            << BehindTheGuards(QStringLiteral("UPDATE calibration_records SET status = 'draft' WHERE id = "
                                              "(SELECT MAX(id) FROM calibration_records)"))
            << QString() << QStringLiteral("2026-0002 : au journal, n'est plus clos");
        QTest::newRow("last record sealed again")
            << BehindTheGuards(QStringLiteral("UPDATE calibration_records SET digest = 'autre' WHERE id = "
                                              "(SELECT MAX(id) FROM calibration_records)"))
            << QString() << QStringLiteral("2026-0002 : empreinte autre que celle du journal");
        // The journal holds a closing the records lost, number and counter with it.
        QTest::newRow("journaled record gone")
            << QString() << QStringLiteral("2026-0003 0000\n")
            << QStringLiteral("2026-0003 : au journal, absent du registre");
    }

    void chainIsCheckedAgainstTheJournal() {
        QFETCH(QString, tamper);
        QFETCH(QString, journalLine);
        QFETCH(QString, found);
        TempRecords records;
        records.journal = records.folder.filePath(QStringLiteral("journal.txt"));
        records.db = records.Open();
        records.CloseCheck(records.AddTransmitter().id);
        records.CloseCheck(records.AddTransmitter(QStringLiteral("PT-102")).id);
        if (!tamper.isEmpty()) {
            const ClientRun run = Client(records.path, tamper);
            QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        }
        if (!journalLine.isEmpty()) {
            QFile file(records.journal);
            QVERIFY(file.open(QIODevice::Append));
            file.write(journalLine.toUtf8());
        }
        const ChainCheck check = CheckChain(records.db->Connection());
        const std::vector<QString> mismatches =
            JournalMismatches(records.db->Connection(), ReadJournal(records.journal), check.lastDigest);
        QVERIFY2(!mismatches.empty() && mismatches.front() == found,
                 qPrintable(mismatches.empty() ? QString() : mismatches.front()));
        QVERIFY(mismatches.back().startsWith(QStringLiteral("fin de chaîne")));
    }
};

MIRELON_RECORDS_BOTH_ENGINES_TEST_MAIN(RecordsJournalTest)
#include "tst_records_journal.moc"
