// SPDX-License-Identifier: MIT
// The records file itself: made on first need, owner-only, in write-ahead mode; a file that is not
// SQLite, is damaged or comes from a newer program refused without a byte written, damage found
// once the file is open stopping every later write; an unwritable
// folder refused and tried again; the schema brought up from every earlier version.
#include "RecordsTestMain.h"
#include "RecordsTestSupport.h"

#include "checks/ChainVerification.h"
#include "checks/RecordChain.h"
#include "checks/RecordDigest.h"
#include "checks/RecordHistory.h"
#include "database/Migrations.h"
#include "database/RecordsFault.h"
#include "database/SearchIndexStep.h"
#include "database/Sql.h"
#include "database/SqliteSchema.h"
#include "database/UserActivity.h"
#include "instruments/InstrumentListModel.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSqlQuery>
#include <QUuid>

#include <functional>
#include <sys/stat.h>
#include <unistd.h>

using namespace mirelon;
using namespace records_test;

namespace {

// A connection of the test's own, outside the records layer, gone at the end of its scope.
class RawConnection {
public:
    // The name is a fresh UUID, so it cannot replace a connection already registered with Qt. Only
    // the name is kept: the local handle ends with the constructor, and Db() looks the connection
    // up again when needed.
    explicit RawConnection(const QString& path) : name_(QUuid::createUuid().toString()) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
        db.setDatabaseName(path);
        db.open();
    }
    ~RawConnection() {
        // The `false` keeps the lookup from opening the connection again. The handle is a
        // temporary, gone before the next line, because removeDatabase needs every handle and
        // query on the connection to have ended.
        QSqlDatabase::database(name_, false).close();
        QSqlDatabase::removeDatabase(name_);
    }
    // Handles and queries made from this must end before the RawConnection does.
    QSqlDatabase Db() const { return QSqlDatabase::database(name_, false); }
    QVariant Value(const QString& sql) const {
        QSqlQuery query(Db());
        // An invalid QVariant means that the statement failed or gave no row; otherwise it is the
        // first column of the first row.
        return query.exec(sql) && query.next() ? query.value(0) : QVariant();
    }

private:
    QString name_;
};

// Replaces what the file held. The QFile closes at the end of the function, so the bytes are on
// their way to the file before the caller opens it. A failed QVERIFY leaves this helper, not the
// test that called it.
void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A valid database of a few pages, then a page in its middle overwritten.
void WriteDamagedDatabase(const QString& path) {
    const ClientRun made =
        Sqlite3(path, QStringLiteral("CREATE TABLE t (x TEXT); WITH RECURSIVE n(i) AS "
                                     "(SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
                                     "INSERT INTO t SELECT printf('row %d', i) FROM n;"));
    QCOMPARE(made.exitCode, 0);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    // Makes sure that the page overwritten below has others after it: the file must be longer than
    // eight pages of 4096 bytes.
    QVERIFY(file.size() > 8 * 4096);
    // Byte 16384 is the start of the fifth page. The file header, in the first page, stays whole,
    // so the file is still recognised as SQLite and is refused as damaged, not as something else.
    file.seek(4 * 4096);
    file.write(QByteArray(4096, '\xA5'));
}

// A register of the current schema in write-ahead mode, as the program leaves it, with enough
// instruments for their table to span many pages.
void WriteLargeRegister(TempRecords& records) {
    // The first call makes the file and its schema; the reset then closes it before another
    // program fills it. `records.db` is null on return, so the caller must assign `records.Open()`
    // before using it.
    records.db->Connection();
    records.db.reset();
    // DamageInstrumentsPage needs at least eleven leaf pages in this table, which the 3000 rows
    // provide. They are inserted by the sqlite3 client, past the program's own register code.
    const ClientRun filled = Sqlite3(
        records.path,
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
                       "INSERT INTO register_instruments (tag, description, input_min, input_max, "
                       "output_min, output_max, tolerance_percent_span, points, round_trip, "
                       "interval_months) SELECT printf('PT-%05d', i), printf('Pression ligne %d', i), "
                       "4, 20, 0, 250, 0.5, 5, 0, 12 FROM n"));
    QCOMPARE(filled.exitCode, 0);
}

// The day the file's pages were last found sound, as the file keeps it; empty when never.
QString PagesSoundOn(const QString& path) {
    // The filter on 'ok' means that a check which found damage does not count as a day. A missing
    // row prints nothing, which gives the empty string.
    return Sqlite3(path, QStringLiteral("SELECT checked_on FROM page_check WHERE result = 'ok'"))
        .out.trimmed();
}

// One page in the middle of the instruments' table overwritten.
void DamageInstrumentsPage(const QString& path) {
    // The dbstat table lists the pages of each table with their kind. OFFSET 10 picks the eleventh
    // leaf in page order, and the client prints the page number and the page size separated by a
    // bar.
    const ClientRun page =
        Sqlite3(path, QStringLiteral("SELECT pageno, (SELECT page_size FROM pragma_page_size) FROM dbstat "
                                     "WHERE name = 'register_instruments' AND pagetype = 'leaf' "
                                     "ORDER BY pageno LIMIT 1 OFFSET 10"));
    const QStringList numbers = page.out.trimmed().split(QLatin1Char('|'));
    // With fewer than eleven leaves the output is empty and splits into a single empty string, so
    // the helper stops here before computing an offset.
    QCOMPARE(numbers.size(), 2);
    const qint64 pageSize = numbers[1].toLongLong();
    // The bytes go straight into the main file, so the damage shows only if the write-ahead log
    // holds no newer copy of the page. WriteLargeRegister sees to that: SQLite moves the log into
    // the main file when the last connection closes.
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    // SQLite numbers pages from 1: page 37 of 4096 bytes starts at 36 × 4096 = 147456.
    QVERIFY(file.seek((numbers[0].toLongLong() - 1) * pageSize));
    file.write(QByteArray(pageSize, '\xA5'));
}

// A file of each earlier schema version, with a row written as that version's program wrote it;
// `check` finds the row again once the file is at the current version.
struct EarlierVersion {
    const char* name;
    // The version Migrate stops at before `write` runs; 0 is a file on which no step has run yet.
    int version;
    // Runs on a raw connection while the file is still at `version`, so its statements may name
    // only the tables and columns that version has.
    std::function<void(const QSqlDatabase&)> write;
    // Runs after the records layer has opened the file and brought it up to the current version.
    std::function<void(TempRecords&)> check;
};

// The first instrument and its first record, as every version from the first wrote them.
const QString kFirstInstrumentRow =
    QStringLiteral("INSERT INTO register_instruments (id, tag, input_min, input_max, output_min, output_max, "
                   "tolerance_percent_span, points, round_trip, interval_months) "
                   "VALUES (1, 'PT-101', 4, 20, 0, 250, 0.5, 5, 0, 12)");
// Belongs to instrument 1, so it follows kFirstInstrumentRow. It sets no status or report number:
// closing is a separate UPDATE, made once the points are in.
const QString kFirstRecordRow = QStringLiteral(
    "INSERT INTO calibration_records (id, instrument_id, started_at, technician, tag, description, "
    "location, input_min, input_max, input_unit, output_min, output_max, output_unit, points, round_trip, "
    "tolerance_percent_span) VALUES (1, 1, '2025-03-01T08:00:00+01:00', 'A. Roux', 'PT-101', '', '', 4, 20, "
    "'mA', 0, 250, 'bar', 5, 0, 0.5)");

// Runs the statements one by one, because Qt's SQLite driver takes a single statement for each
// exec. The first failure is reported with its text and the rest are not run.
void RunAll(const QSqlDatabase& db, const QStringList& statements) {
    for (const QString& statement : statements) {
        QSqlQuery query(db);
        QVERIFY2(query.exec(statement), qPrintable(statement));
    }
}

// The list is built on the first call and kept for the whole run, so the references and indexes
// the migration test uses stay good. A further case is one more entry here; the data rows are made
// from this list.
const std::vector<EarlierVersion>& EarlierVersions() {
    static const std::vector<EarlierVersion> versions{
        {"version0", 0, [](const QSqlDatabase&) {},
         [](TempRecords& records) {
             // Nothing was written, so there is nothing to find. The lookup still has to run
             // without a fault, which shows that the tables it reads were made.
             QVERIFY(!InstrumentRegister(*records.db).FindByTag(QStringLiteral("PT-101")));
         }},
        {"version1", 1,
         [](const QSqlDatabase& db) {
             // The point goes in before the UPDATE that closes the record, as a closed record
             // refuses changes. The reading is kept both as typed text and as a number.
             RunAll(
                 db,
                 QStringList{kFirstInstrumentRow, kFirstRecordRow} +
                     QStringList{
                         QStringLiteral(
                             "INSERT INTO record_points (record_id, set_point_percent, descending, position, "
                             "as_found_text, as_found) VALUES (1, 0, 0, 0, '0.3', 0.3)"),
                         QStringLiteral(
                             "UPDATE calibration_records SET status = 'closed', report_number = '2025-0001', "
                             "closed_at = '2025-03-01T09:00:00+01:00' WHERE id = 1")});
         },
         [](TempRecords& records) {
             // One stored point reads back as two rows, one for each phase. No as-left reading was
             // written, so its row has an empty text.
             const ClientRun read =
                 Sqlite3(records.path, QStringLiteral("SELECT tag, report_number, status, phase, "
                                                      "reading_text FROM calibration_points"));
             QCOMPARE(read.out, QStringLiteral("PT-101|2025-0001|closed|as_found|0.3\n"
                                               "PT-101|2025-0001|closed|as_left|\n"));
             // An instrument from before transfer functions stays on the straight line.
             QCOMPARE(Sqlite3(records.path, QStringLiteral("SELECT transfer_function FROM instruments")).out,
                      QStringLiteral("linear\n"));
         }},
        {"version2", 2,
         [](const QSqlDatabase& db) {
             // Here the instrument and its records carry a square root transfer function, with its
             // cutoff, so those columns are also part of the text the step seals.
             QStringList statements{QStringLiteral(
                 "INSERT INTO register_instruments (id, tag, input_min, input_max, output_min, output_max, "
                 "tolerance_percent_span, points, round_trip, interval_months, transfer_function, "
                 "sqrt_cutoff_percent) VALUES (1, 'FT-201', 4, 20, 0, 80, 1, 5, 0, 12, 'square_root', 5)")};
             // Row ids in another order than the report numbers, and a count past four digits.
             const char* numbers[] = {"2025-10000", "2024-0003", "2025-9999"};
             // Record 1 gets 2025-10000, record 2 gets 2024-0003 and record 3 gets 2025-9999, so
             // neither the row ids nor a plain text sort gives the order expected below.
             for (int id = 1; id <= 3; ++id) {
                 // Each record is inserted, given its point and only then closed. The digest
                 // columns are left out, so sealing is left to the migration. The reading of 56.5
                 // lies near the 80 × √0.5 ≈ 56.57 expected at the 50 % set point.
                 statements
                     << QStringLiteral(
                            "INSERT INTO calibration_records (id, instrument_id, started_at, technician, "
                            "tag, description, location, input_min, input_max, input_unit, output_min, "
                            "output_max, output_unit, points, round_trip, tolerance_percent_span, "
                            "transfer_function, sqrt_cutoff_percent) VALUES (%1, 1, "
                            "'2025-03-01T08:00:00+01:00', 'A. Roux', 'FT-201', '', '', 4, 20, 'mA', 0, "
                            "80, 'm³/h', 5, 0, 1, 'square_root', 5)")
                            .arg(id)
                     << QStringLiteral("INSERT INTO record_points (record_id, set_point_percent, "
                                       "descending, position, as_found_text, as_found) VALUES "
                                       "(%1, 50, 0, 2, '56.5', 56.5)")
                            .arg(id)
                     << QStringLiteral("UPDATE calibration_records SET status = 'closed', "
                                       "report_number = '%1', closed_at = '2025-03-01T09:00:00+01:00' "
                                       "WHERE id = %2")
                            .arg(QString::fromLatin1(numbers[id - 1]))
                            .arg(id);
             }
             RunAll(db, statements);
         },
         [](TempRecords& records) {
             const QSqlDatabase db = records.db->Connection();
             const std::vector<ChainLink> chain = ClosedChain(db);
             QStringList order;
             // The first record has none before it, so its previous digest must be the fixed start
             // value.
             QString previous = kChainStart;
             for (const ChainLink& link : chain) {
                 order << link.reportNumber;
                 QCOMPARE(link.previousDigest, previous);
                 // The digest is worked out again from the stored rows. The canonical text takes
                 // in the previous digest, so each seal depends on all the records before it, and
                 // a record sealed in the wrong order would show here.
                 QCOMPARE(link.digest, TextDigest(CanonicalRecordText(db, link.id, previous)));
                 previous = link.digest;
             }
             // The order is by year, then by count as a number. Compared as text, "2025-10000"
             // would come before "2025-9999".
             QCOMPARE(order, QStringList({QStringLiteral("2024-0003"), QStringLiteral("2025-9999"),
                                          QStringLiteral("2025-10000")}));
             // The guard lifted for the step is back.
             const ClientRun change = Sqlite3(
                 records.path, QStringLiteral("UPDATE calibration_records SET digest = NULL WHERE id = 1"));
             QVERIFY(change.err.contains(QStringLiteral("relevé clos : modification refusée")));
         }},
        {"version3", 3,
         [](const QSqlDatabase& db) {
             // The digest is plain words, which no digest of the record's text could equal. A
             // migration that sealed the record again would replace them, and the check would see
             // it.
             RunAll(db, QStringList{kFirstInstrumentRow, kFirstRecordRow} +
                            QStringList{QStringLiteral(
                                "UPDATE calibration_records SET status = 'closed', report_number = "
                                "'2025-0001', closed_at = '2025-03-01T09:00:00+01:00', digest = "
                                "'sealed before', previous_digest = 'start' WHERE id = 1")});
         },
         [](TempRecords& records) {
             // Sealed records are never sealed again: a digest that no longer matches stays for the
             // verification to find. A record closed before standards were kept names none.
             QCOMPARE(Sqlite3(records.path, QStringLiteral("SELECT digest, previous_digest, standard_id, "
                                                           "standard_identifier FROM calibration_records"))
                          .out,
                      QStringLiteral("sealed before|start||\n"));
             QVERIFY(!RecordHistory(*records.db).Load(1).standard);
         }},
        // The register's search finds, through its new index, the instruments already there.
        {"version5", 5,
         [](const QSqlDatabase& db) {
             // The row goes in past the program, so `search_text` has to be given here, in lower
             // case, as the migration will find it.
             RunAll(db, {QStringLiteral(
                            "INSERT INTO register_instruments (id, tag, description, input_min, input_max, "
                            "output_min, output_max, tolerance_percent_span, points, round_trip, "
                            "interval_months, search_text) VALUES (1, 'LT-701', 'Niveau ballon', 4, 20, 0, "
                            "100, 1, 5, 0, 12, 'lt-701 niveau ballon')")});
         },
         [](TempRecords& records) {
             QVERIFY(HasSearchIndex(records.db->Connection()));
             InstrumentListModel model(*records.db);
             // The capitals differ from both the stored description and the lower-case search
             // text, so the row is found only if the search ignores case.
             model.SetFilterText(QStringLiteral("BALLON"));
             QCOMPARE(model.rowCount(), 1);
             QCOMPARE(model.index(0, 0).data(InstrumentListModel::ValueRole).toString(),
                      QStringLiteral("LT-701"));
         }},
        {"version6", 6,
         [](const QSqlDatabase& db) {
             // Sealed as the program of that version sealed it: the canonical text as it stood then.
             const QByteArray text =
                 "mirelon-record-v1\nreport_number=2025-0001\ntag=PT-101\ndescription=\n"
                 "location=\ninput_min=4\ninput_max=20\ninput_unit=mA\noutput_min=0\n"
                 "output_max=250\noutput_unit=bar\ntransfer_function=linear\n"
                 "sqrt_cutoff_percent=0\ncold_junction_celsius=0\ntolerance_text=\n"
                 "tolerance_percent_span=0.5\npoints=5\nround_trip=0\ntechnician=A. Roux\n"
                 "without_adjustment=0\nstarted_at=2025-03-01T08:00:00+01:00\n"
                 "closed_at=2025-03-01T09:00:00+01:00\ncorrects=\nas_found_conforming=1\n"
                 "largest_as_found=0.12\nas_left_conforming=\nlargest_as_left=\n"
                 "standard_identifier=ET-01\npoint=1\nset_point_percent=0\ndescending=0\n"
                 "applied_input_text=\napplied_input=\nexpected_output=\n"
                 "as_found_text=0.3\nas_found=0.3\nas_found_error=0.12\nas_left_text=\n"
                 "as_left=\nas_left_error=\nprevious_digest=" +
                 kChainStart.toLatin1() + "\n";
             // CheckChain works the digest out again from these rows, so each value must agree
             // with the text above; one that differs would be reported as a fault. For the reading
             // 0.3 at 0 %, where the output should be 0, the error is 0.3 / 250 = 0.12 % of the
             // span, within the 0.5 allowed. The text must also stay as it is, whatever fields
             // newer records add to theirs.
             RunAll(
                 db,
                 QStringList{kFirstInstrumentRow, kFirstRecordRow} +
                     QStringList{
                         QStringLiteral(
                             "INSERT INTO record_points (record_id, set_point_percent, descending, position, "
                             "as_found_text, as_found, as_found_error) VALUES (1, 0, 0, 0, '0.3', 0.3, "
                             "0.12)"),
                         QStringLiteral(
                             "UPDATE calibration_records SET status = 'closed', report_number = "
                             "'2025-0001', closed_at = '2025-03-01T09:00:00+01:00', "
                             "as_found_conforming = 1, largest_as_found = 0.12, "
                             "standard_identifier = 'ET-01', digest = '%1', previous_digest = '%2' "
                             "WHERE id = 1")
                             .arg(TextDigest(text), kChainStart)});
         },
         [](TempRecords& records) {
             // A record closed before uncertainties were kept keeps its digest, and reads as simple
             // acceptance without any U.
             QVERIFY(CheckChain(records.db->Connection()).faults.empty());
             const Record record = RecordHistory(*records.db).Load(1);
             QCOMPARE(record.identity.rule, DecisionRule::Simple);
             QVERIFY(!record.points[0].asFound.expanded);
             QCOMPARE(record.standard->accuracy, StandardAccuracy{});
         }},
    };
    return versions;
}

} // namespace

// A slot whose name ends in `_data` supplies the rows for the slot of the same name, which Qt Test
// then runs once for each row. Each run makes its own folder or TempRecords, so no file passes
// from one to the next.
class RecordsFileTest : public QObject {
    Q_OBJECT

private slots:
    void nothingIsOpenedUntilFirstNeed() {
        // Making TempRecords must not create the file. Other tests rely on this to put a file of
        // their own at `records.path` before the first Connection().
        TempRecords records;
        QVERIFY(!QFileInfo::exists(records.path));
        records.db->Connection();
        QVERIFY(QFileInfo::exists(records.path));
    }

    void defaultFileIsInTheUsersDataFolder() {
        // GenericDataLocation does not include the application's name, so the path does not change
        // with the name the test program runs under.
        QCOMPARE(RecordsDatabase::DefaultPath(),
                 QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                     QStringLiteral("/Mirelon/registre.sqlite"));
    }

    void firstNeedMakesFolderAndOwnerOnlyFile() {
        QTemporaryDir folder;
        // Neither `share` nor `Mirelon` exists yet, so the first Connection() has to make both
        // folders as well as the file.
        const QString path = folder.filePath(QStringLiteral("share/Mirelon/registre.sqlite"));
        RecordsDatabase db(path);
        db.Connection();
        // Qt reports the current user's rights beside the owner's, so the User bits are masked
        // off. Any right left for the group or others would break the equality.
        QCOMPARE(QFileInfo(path).permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        // Asked through another program, which shows that the mode is kept in the file and is not
        // just a setting of the connection that made it.
        QCOMPARE(Sqlite3(path, QStringLiteral("PRAGMA journal_mode")).out, QStringLiteral("wal\n"));
        QCOMPARE(Sqlite3(path, QStringLiteral("PRAGMA user_version")).out,
                 QStringLiteral("%1\n").arg(CurrentSchemaVersion()));
    }

    void unusableFileIsNeverWritten_data() {
        QTest::addColumn<QByteArray>("kind");
        // Only a part of the message: the test checks its start, with the path, separately.
        QTest::addColumn<QString>("reason");
        QTest::newRow("notSqlite") << QByteArray("text")
                                   << QStringLiteral("n'est pas une base de données SQLite");
        QTest::newRow("damaged") << QByteArray("damaged") << QStringLiteral("est endommagé");
        QTest::newRow("newerSchema") << QByteArray("newer")
                                     << QStringLiteral(
                                            "vient d'une version plus récente de Mirelon (schéma 99");
    }

    void unusableFileIsNeverWritten() {
        QFETCH(QByteArray, kind);
        QFETCH(QString, reason);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("registre.sqlite"));
        if (kind == "text") {
            // The two lines take 37 bytes, so 200 copies make 7400, far more than the 100 bytes of
            // a SQLite header. The refusal therefore comes from the content and not from a file
            // too short to read.
            WriteFile(path, QByteArray("Repère;Désignation\nPT-101;Pression\n").repeated(200));
        } else if (kind == "damaged") {
            WriteDamagedDatabase(path);
        } else {
            QCOMPARE(Sqlite3(path, QStringLiteral("CREATE TABLE t (x); PRAGMA user_version = 99;")).exitCode,
                     0);
        }
        const QByteArray before = Checksum(path);
        // The list of files is compared as well as the checksum, so a log or any other file left
        // beside the refused one also fails the test.
        const QStringList filesBefore = QDir(folder.path()).entryList(QDir::Files);
        RecordsDatabase db(path);
        // The second attempt uses the same object: a refused opening must not leave it half open,
        // with the next call getting through.
        for (int attempt = 0; attempt < 2; ++attempt) {
            const QString message = FaultText([&db] { db.Connection(); });
            QVERIFY2(message.startsWith(QStringLiteral("Registre indisponible : « %1 »").arg(path)),
                     qPrintable(message));
            QVERIFY2(message.contains(reason), qPrintable(message));
        }
        QCOMPARE(Checksum(path), before);
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), filesBefore);
    }

    // Damage in a file that opening leaves as it is: found by the page check that follows the open,
    // or by the first statement that reads the page, whichever comes first; from then on every use
    // of the file is refused with the same message and nothing more is written into it.
    void damageFoundAfterOpenStopsEveryWrite_data() {
        QTest::addColumn<bool>("damagedWhileOpen");
        QTest::newRow("beforeOpen") << false;
        QTest::newRow("whileOpen") << true;
    }

    void damageFoundAfterOpenStopsEveryWrite() {
        QFETCH(bool, damagedWhileOpen);
        TempRecords records;
        WriteLargeRegister(records);
        // WriteLargeRegister has left `records.db` null.
        records.db = records.Open();
        const QString damaged =
            QStringLiteral("Registre indisponible : « %1 » est endommagé (").arg(records.path);
        if (damagedWhileOpen) {
            // Opened while the file is still sound, so the damage has to be met by a statement and
            // not by the opening.
            records.db->Connection();
            DamageInstrumentsPage(records.path);
            // Adding up the lengths of the descriptions makes SQLite read every row of the table,
            // the damaged page included. A plain count could be answered without looking at the
            // values.
            const QString message = FaultText([&records] {
                RunStatement(records.db->Connection(),
                             QStringLiteral("SELECT sum(length(description)) FROM register_instruments"));
            });
            QVERIFY2(message.startsWith(damaged), qPrintable(message));
        } else {
            DamageInstrumentsPage(records.path);
            // The damage is found some time after the opening, so Connection() is called again and
            // again until it is refused. Each round of QTRY also runs the event loop.
            QTRY_VERIFY_WITH_TIMEOUT(FaultText([&records] { records.db->Connection(); }).startsWith(damaged),
                                     20000);
        }
        // In write-ahead mode a change goes into the log first, so the main file alone could look
        // untouched after a write.
        const QStringList files{records.path, records.path + QStringLiteral("-wal")};
        QList<QByteArray> before;
        for (const QString& file : files) {
            before << Checksum(file);
        }
        // A write through the same object, a new object on the same path, and a connection for
        // reading. The second shows that the refusal reaches beyond the object that met the
        // damage.
        for (const auto& use : std::vector<std::function<void()>>{
                 [&records] { records.AddTransmitter(QStringLiteral("PT-999")); },
                 [&records] { records.Open()->Connection(); },
                 [&records] { records.db->ReadConnection(); }}) {
            const QString message = FaultText(use);
            QVERIFY2(message.startsWith(damaged), qPrintable(message));
        }
        for (qsizetype i = 0; i < files.size(); ++i) {
            QCOMPARE(Checksum(files[i]), before[i]);
        }
    }

    // The pages read after an opening are read at most once a day for a file: the day they were
    // found sound is kept in it, an opening the same day leaves them unread, the next day's reads them.
    void pagesAreCheckedOnceADay() {
        TempRecords records;
        WriteLargeRegister(records);
        records.db = records.Open();
        records.db->Connection();
        // The check runs after Connection() has returned, so its result is waited for. The date is
        // the day of the tests' fixed clock, not of the machine.
        QTRY_COMPARE_WITH_TIMEOUT(PagesSoundOn(records.path), QStringLiteral("2026-03-14"), 20000);
        // The file is closed before the damage, so the next opening starts without any page in
        // memory.
        records.db.reset();
        DamageInstrumentsPage(records.path);
        records.db = records.Open();
        records.db->Connection();
        // That no check runs can only be shown by giving it time to: the event loop runs for 2.5 s
        // here.
        QTest::qWait(2500);
        // An empty text means no fault. The damaged page has not been read, since the file already
        // holds today's date.
        QCOMPARE(FaultText([&records] { records.db->Connection(); }), QString());
        records.db.reset();
        // The clock is moved while no database is open, so the opening that follows falls on the
        // next day and the check is due again.
        records.SetNow(FixedNow().addDays(1));
        records.db = records.Open();
        const QString damaged =
            QStringLiteral("Registre indisponible : « %1 » est endommagé (").arg(records.path);
        records.db->Connection();
        QTRY_VERIFY_WITH_TIMEOUT(FaultText([&records] { records.db->Connection(); }).startsWith(damaged),
                                 20000);
        // The failed check has not replaced the last good day with its own.
        QCOMPARE(PagesSoundOn(records.path), QStringLiteral("2026-03-14"));
    }

    // The check after opening waits while the user types, and starts once the keyboard is quiet.
    void pageCheckWaitsWhileTheUserTypes() {
        TempRecords records;
        WriteLargeRegister(records);
        records.db = records.Open();
        records.db->Connection();
        QElapsedTimer typing;
        typing.start();
        while (typing.elapsed() < 2500) {
            // Repeated about every 20 ms, far more often than a pause in typing. The qWait between
            // calls runs the event loop, so a check that ignored the typing would have its chance
            // to start.
            NoteUserTyping();
            QTest::qWait(20);
        }
        // After 2.5 s of typing no result has been written; the wait below then covers the quiet
        // time and the check itself.
        QCOMPARE(PagesSoundOn(records.path), QString());
        QTRY_COMPARE_WITH_TIMEOUT(PagesSoundOn(records.path), QStringLiteral("2026-03-14"), 20000);
    }

    void aNamedPipeIsRefusedWithoutWaitingOnIt() {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("registre.sqlite"));
        // Opening a pipe for reading waits until something opens it for writing, and nothing does
        // here. Code that opened the path before looking at its kind would hang the test instead
        // of failing it.
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        RecordsDatabase db(path);
        const QString message = FaultText([&db] { db.Connection(); });
        QCOMPARE(message,
                 QStringLiteral("Registre indisponible : « %1 » n'est pas un fichier ordinaire").arg(path));
        // The pipe is still there: it was not replaced by a new database.
        QVERIFY(!QFileInfo(path).isFile());
    }

    void unwritableFolderIsAFaultTriedAgain_data() {
        QTest::addColumn<bool>("folderIsAFile");
        QTest::newRow("folderIsAFile") << true;
        QTest::newRow("readOnlyFolder") << false;
    }

    void unwritableFolderIsAFaultTriedAgain() {
        QFETCH(bool, folderIsAFile);
        // Permission bits do not hold the superuser back, so the read-only case could not fail as
        // expected. The other case does not depend on them and still runs.
        if (!folderIsAFile && geteuid() == 0) {
            QSKIP("the superuser writes into a read-only folder");
        }
        QTemporaryDir folder;
        const QString blocked = folder.filePath(QStringLiteral("Mirelon"));
        if (folderIsAFile) {
            WriteFile(blocked, "not a folder");
        } else {
            QVERIFY(QDir().mkdir(blocked));
            // The folder can be entered and listed, but nothing can be created in it.
            QFile::setPermissions(blocked, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        }
        const QString path = blocked + QStringLiteral("/registre.sqlite");
        RecordsDatabase db(path);
        const QString message = FaultText([&db] { db.Connection(); });
        QVERIFY2(message.startsWith(QStringLiteral("Registre indisponible : impossible de créer")),
                 qPrintable(message));
        QVERIFY2(message.contains(blocked), qPrintable(message));
        // Each case takes away its own obstacle. Where a file stood in the way there is now
        // nothing at all, so the folder must be made too; the read-only folder only gets its write
        // permission back.
        if (folderIsAFile) {
            QVERIFY(QFile::remove(blocked));
        } else {
            QFile::setPermissions(blocked,
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        }
        // The same object is used again: unlike damage, this fault must not be remembered, and the
        // next need tries afresh.
        db.Connection();
        QVERIFY(QFileInfo::exists(path));
    }

    void migratesFromEachEarlierVersion_data() {
        QTest::addColumn<int>("index");
        // The rows carry an index into EarlierVersions() and not the entry itself, which holds
        // functions and is not a type Qt Test can pass in a column.
        for (std::size_t i = 0; i < EarlierVersions().size(); ++i) {
            QTest::newRow(EarlierVersions()[i].name) << static_cast<int>(i);
        }
    }

    void migratesFromEachEarlierVersion() {
        QFETCH(int, index);
        const EarlierVersion& earlier = EarlierVersions()[static_cast<std::size_t>(index)];
        TempRecords records;
        {
            // The block ends the raw connection before the records layer opens the file, so the
            // migration meets no other user of it.
            const RawConnection raw(records.path);
            // Runs the program's own steps but stops at the earlier version, so the starting
            // schema is made by the same steps as in a real file.
            Migrate(raw.Db(), SqliteSchemaSteps(), earlier.version);
            QCOMPARE(ReadSchemaVersion(raw.Db()), earlier.version);
            earlier.write(raw.Db());
        }
        // The first need runs the steps still to come, on a file that already holds rows.
        records.db->Connection();
        QCOMPARE(Sqlite3(records.path, QStringLiteral("PRAGMA user_version")).out,
                 QStringLiteral("%1\n").arg(CurrentSchemaVersion()));
        earlier.check(records);
        // The file now works as a new one does.
        const Instrument added = records.AddTransmitter(QStringLiteral("PT-900"));
        records.CloseCheck(added.id);
    }

    // A program killed with the file open leaves its log beside it; what it committed is there.
    void fileLeftByAKilledProgramOpens() {
        TempRecords records;
        records.AddTransmitter(QStringLiteral("PT-101"));
        records.db.reset();
        QProcess killed;
        PinLocale(killed);
        const QString marker = records.path + QStringLiteral(".committed");
        // The client is a second program on the same file, so the test can kill it without ending
        // itself.
        killed.start(QStringLiteral("sqlite3"), {records.path});
        QVERIFY(killed.waitForStarted());
        // Outside BEGIN, the UPDATE is committed before the marker is made. The 30 s of sleep then
        // keep the client from reaching its normal end, where closing the file would fold the log
        // back in.
        killed.write(QStringLiteral("UPDATE register_instruments SET description = 'Avant la panne';\n"
                                    ".shell touch '%1'\n.shell sleep 30\n")
                         .arg(marker)
                         .toUtf8());
        QVERIFY(killed.waitForBytesWritten());
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(marker), 10000);
        // On Unix this is SIGKILL, which gives the client no chance to close the file.
        killed.kill();
        QVERIFY(killed.waitForFinished());
        // A normal last close would have removed the log. Its presence shows that the reopening
        // below really has a log to recover from.
        QVERIFY(QFileInfo::exists(records.path + QStringLiteral("-wal")));
        records.db = records.Open();
        QCOMPARE(InstrumentRegister(*records.db).FindByTag(QStringLiteral("PT-101"))->fields.loop.description,
                 QStringLiteral("Avant la panne"));
    }

    void failedStepLeavesItsVersion() {
        TempRecords records;
        // A table in the way of the first step's last table.
        QCOMPARE(Sqlite3(records.path, QStringLiteral("CREATE TABLE report_counters (x)")).exitCode, 0);
        // The file is at version 0 with one table already in it, so the first step starts, makes
        // its other tables and fails on `report_counters`.
        const QString message = FaultText([&records] { records.db->Connection(); });
        QVERIFY2(!message.isEmpty(), "the step should have failed");
        // A connection outside the records layer, since opening through that layer would run the
        // failing step again.
        const RawConnection raw(records.path);
        QCOMPARE(raw.Value(QStringLiteral("PRAGMA user_version")).toInt(), 0);
        // This table is made earlier in the same step, so finding it would mean that a part of the
        // step had stayed. The step and its version number go in together or not at all.
        QCOMPARE(raw.Value(QStringLiteral(
                               "SELECT count(*) FROM sqlite_schema WHERE name = 'register_instruments'"))
                     .toInt(),
                 0);
    }
};

MIRELON_RECORDS_TEST_MAIN(RecordsFileTest)
#include "tst_records_file.moc"
