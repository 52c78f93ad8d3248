// SPDX-License-Identifier: MIT
// What only a server has: the URI split for Qt's driver and never holding a password, the guards on
// closed records as PL/pgSQL triggers seen from psql, a schema newer than the program refused
// untouched, another program's change heard, and a server stopped under a draft being typed. The cases that
// need a server run when MIRELON_TEST_POSTGRES names one (scripts/postgres-test-cluster); this test runs
// alone, since it stops that server.
#include "RecordsTestMain.h"
#include "RecordsTestSupport.h"

#include "database/ServerAddress.h"
#include "database/SqliteSchema.h"
#include "instruments/InstrumentListModel.h"
#include "instruments/RegisterChanges.h"

#include <QSignalSpy>

using namespace mirelon;
using namespace records_test;

namespace {

void RequireServer() {
    if (TestServerUri().isEmpty()) {
        QSKIP("MIRELON_TEST_POSTGRES names no server");
    }
    TestEngine() = SqlEngine::Postgres;
}

// Runs pg_ctl on the test server: "stop" or "start".
bool ServerControl(const QString& action) {
    QStringList command = qEnvironmentVariable("MIRELON_TEST_POSTGRES_CTL").split(u' ', Qt::SkipEmptyParts);
    if (command.isEmpty()) {
        return false;
    }
    const QString program = command.takeFirst();
    QProcess control;
    PinLocale(control);
    control.start(program, command << action);
    return control.waitForFinished(60000) && control.exitCode() == 0;
}

// The texts of the draft's first as-found reading, as a fresh program reads them.
QString FirstReading(TempRecords& records, qint64 instrumentId) {
    return DraftRecords(*records.Open()).OpenDraft(instrumentId).points.front().asFoundText;
}

} // namespace

class RecordsServerTest : public QObject {
    Q_OBJECT

private slots:
    void uriIsSplitForTheDriver_data() {
        QTest::addColumn<QString>("uri");
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("port");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("database");
        QTest::addColumn<QString>("options");
        QTest::newRow("whole") << QStringLiteral("postgresql://tech@db.plant.example:5433/registre")
                               << QStringLiteral("db.plant.example") << 5433 << QStringLiteral("tech")
                               << QStringLiteral("registre") << QStringLiteral("connect_timeout=5");
        QTest::newRow("short scheme, no user, no port")
            << QStringLiteral("postgres://db/registre") << QStringLiteral("db") << -1 << QStringLiteral("")
            << QStringLiteral("registre") << QStringLiteral("connect_timeout=5");
        QTest::newRow("TLS settings kept")
            << QStringLiteral("postgresql://db/registre?sslmode=verify-full&sslrootcert=/etc/ca.pem")
            << QStringLiteral("db") << -1 << QStringLiteral("") << QStringLiteral("registre")
            << QStringLiteral("connect_timeout=5;sslmode='verify-full';sslrootcert='/etc/ca.pem'");
        QTest::newRow("socket folder in host=")
            << QStringLiteral("postgresql:///registre?host=/var/run/postgresql&user=tech&port=5434")
            << QStringLiteral("/var/run/postgresql") << 5434 << QStringLiteral("tech")
            << QStringLiteral("registre") << QStringLiteral("connect_timeout=5");
        QTest::newRow("own timeout wins")
            << QStringLiteral("postgresql://db/registre?connect_timeout=2") << QStringLiteral("db") << -1
            << QStringLiteral("") << QStringLiteral("registre") << QStringLiteral("connect_timeout='2'");
        QTest::newRow("encoded names, quoted option")
            << QStringLiteral("postgresql://j%C3%A9r%C3%B4me@db/r%C3%A9gistre?application_name=it's")
            << QStringLiteral("db") << -1 << QStringLiteral("jérôme") << QStringLiteral("régistre")
            << QStringLiteral("connect_timeout=5;application_name='it\\'s'");
        QTest::newRow("default socket, default database")
            << QStringLiteral("postgresql://") << QStringLiteral("") << -1 << QStringLiteral("")
            << QStringLiteral("") << QStringLiteral("connect_timeout=5");
    }

    void uriIsSplitForTheDriver() {
        QFETCH(QString, uri);
        QFETCH(QString, host);
        QFETCH(int, port);
        QFETCH(QString, user);
        QFETCH(QString, database);
        QFETCH(QString, options);
        const ServerAddress address = ReadServerAddress(uri);
        QCOMPARE(address.host, host);
        QCOMPARE(address.port, port);
        QCOMPARE(address.user, user);
        QCOMPARE(address.database, database);
        QCOMPARE(address.connectOptions, options);
    }

    void passwordIsRefusedAndNeverShown_data() {
        QTest::addColumn<QString>("uri");
        QTest::newRow("in the user part") << QStringLiteral("postgresql://tech:s3cret@db/registre");
        QTest::newRow("as a parameter") << QStringLiteral("postgresql://tech@db/registre?password=s3cret");
    }

    void passwordIsRefusedAndNeverShown() {
        QFETCH(QString, uri);
        const QString text = FaultText([&uri] { ReadServerAddress(uri); });
        QVERIFY2(text.startsWith(QStringLiteral("Registre indisponible : l'adresse du serveur « postgresql://"
                                                "tech@db/registre » contient un mot de passe")),
                 qPrintable(text));
        QVERIFY(!text.contains(QStringLiteral("s3cret")));
        QVERIFY(!RecordsDatabase(uri).Path().contains(QStringLiteral("s3cret")));
    }

    void unreachableServerIsNamed() {
        const QTemporaryDir nowhere;
        RecordsDatabase db(QStringLiteral("postgresql:///registre?host=") + nowhere.path());
        const QString text = FaultText([&db] { db.Connection(); });
        QVERIFY2(text.startsWith(QStringLiteral("Registre indisponible : le serveur « %1 » ne répond pas (")
                                     .arg(nowhere.path())),
                 qPrintable(text));
    }

    void closedRecordRefusesEveryChange_data() {
        QTest::addColumn<QString>("statement");
        QTest::newRow("update record")
            << QStringLiteral("UPDATE calibration_records SET technician = 'X' WHERE status = 'closed'");
        QTest::newRow("delete record")
            << QStringLiteral("DELETE FROM calibration_records WHERE status = 'closed'");
        QTest::newRow("truncate records") << QStringLiteral("TRUNCATE calibration_records CASCADE");
        QTest::newRow("insert closed")
            << QStringLiteral("INSERT INTO calibration_records (instrument_id, status, started_at, "
                              "tag, description, location, input_min, input_max, input_unit, "
                              "output_min, output_max, output_unit, points, round_trip) SELECT "
                              "instrument_id, 'closed', started_at, tag, description, location, "
                              "input_min, input_max, input_unit, output_min, output_max, "
                              "output_unit, points, round_trip FROM calibration_records");
        QTest::newRow("update point") << QStringLiteral("UPDATE record_points SET as_found_text = '1'");
        QTest::newRow("delete point") << QStringLiteral("DELETE FROM record_points");
        QTest::newRow("insert point")
            << QStringLiteral("INSERT INTO record_points (record_id, set_point_percent, descending) "
                              "SELECT id, 33, 0 FROM calibration_records");
        QTest::newRow("move a draft's point into it") << QStringLiteral(
            "UPDATE record_points SET record_id = (SELECT id FROM calibration_records WHERE status = "
            "'closed') WHERE record_id <> (SELECT id FROM calibration_records WHERE status = 'closed')");
    }

    void closedRecordRefusesEveryChange() {
        RequireServer();
        QFETCH(QString, statement);
        TempRecords records;
        records.CloseCheck(records.AddTransmitter().id);
        DraftRecords(*records.db).OpenDraft(records.AddTransmitter(QStringLiteral("PT-102")).id);
        const QString before = Query(records, QStringLiteral("SELECT * FROM calibration_points"));
        const ClientRun run = Client(records.path, statement);
        QVERIFY(run.exitCode != 0);
        QVERIFY2(run.err.contains(QStringLiteral("relevé clos : modification refusée")), qPrintable(run.err));
        QCOMPARE(Query(records, QStringLiteral("SELECT * FROM calibration_points")), before);
        const ClientRun removal = Client(records.path, QStringLiteral("DELETE FROM register_instruments"));
        QVERIFY(removal.err.contains(QStringLiteral("instrument avec des relevés : suppression refusée")));
    }

    void newerSchemaIsRefusedUntouched() {
        RequireServer();
        TempRecords records;
        records.AddTransmitter();
        const int newer = CurrentSchemaVersion() + 1;
        QCOMPARE(Client(records.path, QStringLiteral("UPDATE schema_version SET version = %1").arg(newer))
                     .exitCode,
                 0);
        const QString before = Query(records, QStringLiteral("SELECT * FROM instruments"));
        const QString text = FaultText([&records] { records.Open()->Connection(); });
        QVERIFY2(text.contains(
                     QStringLiteral("vient d'une version plus récente de Mirelon (schéma %1").arg(newer)),
                 qPrintable(text));
        QCOMPARE(Query(records, QStringLiteral("SELECT version FROM schema_version")),
                 QString::number(newer));
        QCOMPARE(Query(records, QStringLiteral("SELECT * FROM instruments")), before);
    }

    void anotherProgramsChangeIsHeard() {
        RequireServer();
        TempRecords records;
        records.AddTransmitter(QStringLiteral("PT-101"));
        InstrumentListModel list(*records.db);
        RegisterChanges changes(*records.db);
        const QSignalSpy heard(&changes, &RegisterChanges::Changed);
        list.Refresh();
        changes.Listen();
        changes.Listen(); // once per connection, however often it is asked
        InstrumentRegister(*records.Open()).Create(Transmitter(QStringLiteral("PT-102")));
        QTRY_COMPARE(heard.count(), 1);
        list.Refresh();
        QCOMPARE(list.rowCount(), 2);
        // A burst of changes is told once.
        const auto other = records.Open();
        InstrumentRegister(*other).Create(Transmitter(QStringLiteral("PT-103")));
        InstrumentRegister(*other).Create(Transmitter(QStringLiteral("PT-104")));
        QTRY_COMPARE(heard.count(), 2);
        QTest::qWait(400);
        QCOMPARE(heard.count(), 2);
    }

    void serverStoppedWhileTypingTakesTheChangeWhenBack() {
        RequireServer();
        if (qEnvironmentVariableIsEmpty("MIRELON_TEST_POSTGRES_CTL")) {
            QSKIP("MIRELON_TEST_POSTGRES_CTL gives no way to stop the server");
        }
        TempRecords records;
        const Instrument instrument = records.AddTransmitter();
        DraftRecords drafts(*records.db);
        RecordKey key = drafts.OpenDraft(instrument.id).key;
        drafts.Save(key, ReadingChange{{0, false}, Phase::Before, QStringLiteral("0.3")});
        QVERIFY(ServerControl(QStringLiteral("stop")));
        const ReadingChange typed{{0, false}, Phase::Before, QStringLiteral("0.35")};
        const QString text = FaultText([&] { drafts.Save(key, typed); });
        const bool started = ServerControl(QStringLiteral("start"));
        QVERIFY(started);
        QVERIFY2(text.contains(QStringLiteral("ne répond pas")), qPrintable(text));
        // Nothing was half-saved while it was away; the same change goes through once it is back.
        QCOMPARE(FirstReading(records, instrument.id), QStringLiteral("0.3"));
        drafts.Save(key, typed);
        QCOMPARE(FirstReading(records, instrument.id), QStringLiteral("0.35"));
    }
};

MIRELON_RECORDS_TEST_MAIN(RecordsServerTest)
#include "tst_records_server.moc"
