// SPDX-License-Identifier: MIT
// A technician on the server, with exactly the roles docs/records.md has an administrator create:
// whatever the technician runs in psql, a closed record stays as it was closed, and a change is
// signed by the server, never by the client's word. Runs when MIRELON_TEST_POSTGRES names a server.
#include "RecordsTestMain.h"
#include "RecordsTestSupport.h"
#include "ServerRoles.h"

#include "checks/ChainVerification.h"
#include "checks/RecordTrail.h"

using namespace mirelon;
using namespace records_test;

namespace {

void RequireServer() {
    if (TestServerUri().isEmpty()) {
        QSKIP("MIRELON_TEST_POSTGRES names no server");
    }
    TestEngine() = SqlEngine::Postgres;
}

} // namespace

class RecordsTechnicianTest : public QObject {
    Q_OBJECT

private slots:
    void closedRecordStaysAsClosed_data() {
        QTest::addColumn<QString>("grant");
        QTest::addColumn<QString>("script");
        const QString shadow =
            QStringLiteral("CREATE TEMP TABLE calibration_records (id bigint, status text); ");
        // As the docs set the roles up, and once more with TEMPORARY left to the technician, as an
        // older setup did: the guards never read a temporary table in place of ours.
        for (const QString& grant : {QString(), QStringLiteral("GRANT TEMPORARY ON DATABASE %1 TO %2")}) {
            const QByteArray setup = grant.isEmpty() ? "docs' roles" : "temporary granted";
            QTest::newRow(setup + ": shadowed update")
                << grant
                << shadow + QStringLiteral("UPDATE %1.record_points SET as_found_text = '50.90', "
                                           "as_found = 50.9 WHERE position = 2");
            QTest::newRow(setup + ": shadowed delete")
                << grant << shadow + QStringLiteral("DELETE FROM %1.record_points WHERE position = 4");
            QTest::newRow(setup + ": shadowed insert")
                << grant
                << shadow + QStringLiteral("INSERT INTO %1.record_points (record_id, set_point_percent, "
                                           "descending) SELECT id, 33, 0 FROM %1.calibration_records");
        }
        QTest::newRow("reopen") << QString()
                                << QStringLiteral("UPDATE %1.calibration_records SET status = 'draft'");
        QTest::newRow("truncate") << QString() << QStringLiteral("TRUNCATE %1.record_points");
        QTest::newRow("drop trigger")
            << QString() << QStringLiteral("DROP TRIGGER record_points_closed_update ON %1.record_points");
        QTest::newRow("disable trigger")
            << QString() << QStringLiteral("ALTER TABLE %1.record_points DISABLE TRIGGER USER");
        QTest::newRow("replace guard")
            << QString()
            << QStringLiteral("CREATE OR REPLACE FUNCTION %1.record_points_closed_guard() RETURNS trigger "
                              "LANGUAGE plpgsql AS $$ BEGIN RETURN NEW; END $$");
        QTest::newRow("replication role")
            << QString()
            << QStringLiteral(
                   "SET session_replication_role = replica; UPDATE %1.record_points SET as_found_text = '9'");
        QTest::newRow("shadowing table in a schema")
            << QString()
            << QStringLiteral("CREATE TABLE public.calibration_records (id bigint, status text); "
                              "UPDATE %1.record_points SET as_found_text = '9'");
    }

    void closedRecordStaysAsClosed() {
        RequireServer();
        QFETCH(QString, grant);
        QFETCH(QString, script);
        TempRecords records;
        records.CloseCheck(records.AddTransmitter().id);
        const ServerRoles roles(*records.schema);
        if (!grant.isEmpty()) {
            ServerSchema::Run(grant.arg(QUrl(TestServerUri()).path().mid(1), roles.Technician()));
        }
        const QString before = Query(records, QStringLiteral("SELECT * FROM calibration_points"));
        ServerRoles::Run(records.path, roles.Technician(), script.arg(records.schema->Name()));
        QCOMPARE(Query(records, QStringLiteral("SELECT * FROM calibration_points")), before);
        QVERIFY(CheckChain(records.db->Connection()).faults.empty());
    }

    // Who changed a draft and when, when it started and when it closed are the server's word: its
    // session's role and its clock, whatever the program's clock or a client's statement says.
    void serverSignsEveryChange() {
        RequireServer();
        TempRecords records;
        records.now = FixedNow().addYears(-3);
        const qint64 instrumentId = records.AddTransmitter().id;
        DraftRecords(*records.db).OpenDraft(instrumentId);
        const ServerRoles roles(*records.schema);
        const ClientRun run =
            ServerRoles::Run(records.path, roles.Technician(),
                             QStringLiteral("UPDATE %1.calibration_records SET changed_by = 'quelqu''un', "
                                            "changed_at = '2000-01-01T00:00:00+00:00', "
                                            "started_at = '2000-01-01T00:00:00+00:00', technician = 'X'")
                                 .arg(records.schema->Name()));
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        const QString serverNow = IsoText(FixedNow());
        QCOMPARE(Query(records, QStringLiteral("SELECT changed_by, changed_at, started_at, technician FROM "
                                               "calibration_records")),
                 QStringList({roles.Technician(), serverNow, serverNow, QStringLiteral("X")}).join(u'|'));
        records.schema->SetClock(FixedNow().addDays(2));
        records.CloseCheck(instrumentId);
        QCOMPARE(Query(records, QStringLiteral("SELECT report_number, closed_at FROM calibration_records "
                                               "WHERE status = 'closed'")),
                 QStringLiteral("2026-0001|") + IsoText(FixedNow().addDays(2)));
    }

    // The technician adds to a trail, and nothing else: no entry is changed nor removed, none comes
    // before the last, a closed record gets no second closing.
    void technicianOnlyAddsToTheTrail_data() {
        QTest::addColumn<QString>("script");
        QTest::newRow("update") << QStringLiteral("UPDATE %1.record_trail SET old_text = '50.90'");
        QTest::newRow("delete") << QStringLiteral("DELETE FROM %1.record_trail");
        QTest::newRow("truncate") << QStringLiteral("TRUNCATE %1.record_trail");
        QTest::newRow("disable trigger")
            << QStringLiteral("ALTER TABLE %1.record_trail DISABLE TRIGGER USER; "
                              "UPDATE %1.record_trail SET old_text = '50.90'");
        QTest::newRow("an entry before the last")
            << QStringLiteral("INSERT INTO %1.record_trail (id, record_id, field, changed_by, changed_at, "
                              "local_stamp) VALUES (0, 1, 'reading', 'x', 'x', 1)");
        QTest::newRow("a second closing")
            << QStringLiteral("INSERT INTO %1.record_trail (record_id, field, changed_by, changed_at, "
                              "local_stamp) VALUES (1, 'status', 'x', 'x', 1)");
    }

    void technicianOnlyAddsToTheTrail() {
        RequireServer();
        QFETCH(QString, script);
        TempRecords records;
        records.CloseCheck(records.AddTransmitter().id);
        const ServerRoles roles(*records.schema);
        const QString before = Query(records, QStringLiteral("SELECT * FROM record_trail ORDER BY id"));
        const ClientRun run =
            ServerRoles::Run(records.path, roles.Technician(), script.arg(records.schema->Name()));
        QVERIFY2(run.err.contains(QStringLiteral("ERROR")), qPrintable(run.out));
        QCOMPARE(Query(records, QStringLiteral("SELECT * FROM record_trail ORDER BY id")), before);
        QVERIFY(CheckChain(records.db->Connection()).faults.empty());
    }

    // An entry the technician adds is stamped by the server, whatever the client wrote; it is not
    // part of what the closed record's digest covers.
    void serverStampsAnAddedEntry() {
        RequireServer();
        TempRecords records;
        const qint64 closed = records.CloseCheck(records.AddTransmitter().id);
        const ServerRoles roles(*records.schema);
        const ClientRun run = ServerRoles::Run(
            records.path, roles.Technician(),
            QStringLiteral(
                "INSERT INTO %1.record_trail (record_id, field, new_text, changed_by, changed_at, "
                "local_stamp) VALUES (%2, 'note', 'x', 'quelqu''un', '2000-01-01T00:00:00+00:00', 1)")
                .arg(records.schema->Name())
                .arg(closed));
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        const TrailEntry added = RecordTrail(records.db->Connection(), closed).back();
        QCOMPARE(added.change.field, QStringLiteral("note"));
        QCOMPARE(added.by, roles.Technician());
        QCOMPARE(added.at, FixedNow());
        QVERIFY(!added.local);
        QVERIFY(CheckChain(records.db->Connection()).faults.empty());
    }

    // What the closed records say of an instrument is the server's to work out: a technician writing
    // the summary by hand changes nothing of it, and an overdue instrument stays overdue.
    void summaryFollowsTheClosedRecords() {
        RequireServer();
        TempRecords records;
        const Instrument instrument = records.AddTransmitter();
        records.SetNow(FixedNow().addYears(-2));
        records.CloseCheck(instrument.id);
        records.SetNow(FixedNow());
        const ServerRoles roles(*records.schema);
        const ClientRun run = ServerRoles::Run(
            records.path, roles.Technician(),
            QStringLiteral("UPDATE %1.register_instruments SET next_due = '2099-12-31', last_conforming = 1, "
                           "last_calibrated = '2099-01-01T00:00:00+00:00'")
                .arg(records.schema->Name()));
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        const Instrument checked = InstrumentRegister(*records.db).Get(instrument.id);
        QCOMPARE(checked.lastCalibrated, FixedNow().addYears(-2));
        QCOMPARE(checked.nextDue, std::optional(QDate(2025, 3, 14)));
        QCOMPARE(checked.State(FixedNow().date()), InstrumentState::Overdue);
    }

    // A report number the chain's order cannot read, put in by the owner with the guards off, sorts
    // first and leaves every later closing and the check working.
    void reportNumberWithoutDashBreaksNothing() {
        RequireServer();
        TempRecords records;
        records.CloseCheck(records.AddTransmitter().id);
        const ClientRun tamper =
            Client(records.path, QStringLiteral("ALTER TABLE calibration_records DISABLE TRIGGER USER; "
                                                "UPDATE calibration_records SET report_number = 'X'; "
                                                "ALTER TABLE calibration_records ENABLE TRIGGER USER"));
        QVERIFY2(tamper.exitCode == 0, qPrintable(tamper.err));
        records.CloseCheck(records.AddTransmitter(QStringLiteral("PT-102")).id);
        const ChainCheck check = CheckChain(records.db->Connection());
        QCOMPARE(check.faults.size(), std::size_t(1));
        QCOMPARE(check.faults.front().reportNumber, QStringLiteral("X"));
        QVERIFY(check.faults.front().contentChanged);
    }
};

MIRELON_RECORDS_TEST_MAIN(RecordsTechnicianTest)
#include "tst_records_technician.moc"
