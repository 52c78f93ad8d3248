// SPDX-License-Identifier: MIT
// The file as other tools see it through the sqlite3 client: the two public views with their
// columns in order, and a closed record that no SQL statement can change, extend or remove.
#include "RecordsTestMain.h"
#include "RecordsTestSupport.h"

#include <QRegularExpression>

using namespace mirelon;
using namespace records_test;

namespace {

// Everything a statement against a closed record might touch.
const QString kClosedContent = QStringLiteral("SELECT * FROM calibration_records WHERE status = 'closed';"
                                              "SELECT * FROM record_points WHERE record_id IN (SELECT id "
                                              "FROM calibration_records WHERE status = 'closed');"
                                              "SELECT * FROM register_instruments;"
                                              "SELECT * FROM calibration_points WHERE status = 'closed';");

// Spliced into the INSERT statements below through %1, so their VALUES must follow this order. In
// 1, 'x', 'PT-101', '', '', 0, 1, '', 0, 1, '', 5, 0 the leading 1 is instrument_id, 'x' is
// started_at and the closing 5, 0 are points and round_trip. A column added here needs a value in
// each of those statements.
const QString kRecordColumns =
    QStringLiteral("instrument_id, started_at, tag, description, location, input_min, "
                   "input_max, input_unit, output_min, output_max, output_unit, points, "
                   "round_trip");

// PT-101 (instrument 1) with its closed record 1, numbered 2026-0001; PT-102 with its draft 2.
struct ClosedAndDraft {
    // The order of these steps fixes the ids that the SQL below writes out as literals: PT-101 is
    // created and closed first and so holds instrument 1 and record 1, and PT-102 then gets
    // instrument 2 and record 2. Swapping the two halves would aim the statements at the wrong
    // rows.
    ClosedAndDraft() {
        const Instrument closed = records.AddTransmitter(QStringLiteral("PT-101"));
        records.CloseCheck(closed.id);
        const Instrument drafted = records.AddTransmitter(QStringLiteral("PT-102"));
        RecordKey draft = DraftRecords(*records.db).OpenDraft(drafted.id).key;
        // A reading that cannot be parsed as a number, on the as-found point at 0 %, going up.
        // viewsReadAsDocumented looks for exactly this row to see the text kept and its number
        // left null.
        DraftRecords(*records.db)
            .Save(draft, ReadingChange{{0, false}, Phase::Before, QStringLiteral("abc")});
    }
    // The tests build the struct inside the test function, which Qt Test calls once per data row,
    // so a statement that changes the file cannot affect the next row.
    TempRecords records;
};

} // namespace

// Setup goes through the program's own classes, but the statements under test run in the separate
// sqlite3 client. A refusal seen there therefore comes from the file's own triggers and
// constraints, not from checks in the C++ code. Each slot ending in _data supplies the rows for
// the slot of the same name.
class RecordsGuardTest : public QObject {
    Q_OBJECT

private slots:
    // The lists are compared as one exact string, so a column added, dropped, renamed or moved in
    // a view fails here until its list is changed too. Tools that read the views by position
    // depend on that order.
    void viewsKeepTheirColumnsInOrder_data() {
        QTest::addColumn<QString>("view");
        QTest::addColumn<QString>("columns");
        QTest::newRow("instruments")
            << QStringLiteral("instruments")
            << QStringLiteral("tag,description,input_min,input_max,input_unit,output_min,"
                              "output_max,output_unit,tolerance_percent_span,points,"
                              "round_trip,interval_months,location,retired,"
                              "last_calibrated,next_due,transfer_function,customer,manufacturer,"
                              "model,serial_number,decision_rule");
        QTest::newRow("calibration_points")
            << QStringLiteral("calibration_points")
            << QStringLiteral(
                   "tag,report_number,status,started_at,closed_at,technician,phase,set_point_percent,"
                   "descending,applied_input,expected_output,reading_text,reading,error_percent_span,"
                   "expanded_uncertainty,expanded_uncertainty_percent_span,decision,decision_rule,"
                   "reading_source,captured_from,captured_at,samples,sample_std_dev");
    }

    void viewsKeepTheirColumnsInOrder() {
        QFETCH(QString, view);
        QFETCH(QString, columns);
        TempRecords records;
        records.db->Connection();
        const ClientRun names =
            Sqlite3(records.path,
                    QStringLiteral("SELECT group_concat(name, ',') FROM pragma_table_info('%1')").arg(view));
        QCOMPARE(names.out.trimmed(), columns);
    }

    void viewsReadAsDocumented() {
        const ClosedAndDraft file;
        const QString path = file.records.path;
        // The client prints columns separated by | and a null as nothing, so the run of bars after
        // linear is customer, manufacturer, model and serial_number, all unset. The next due date
        // is the last calibration plus the interval: 2026-03-14 and 12 months give 2027-03-14.
        QCOMPARE(
            Sqlite3(path, QStringLiteral("SELECT * FROM instruments WHERE tag = 'PT-101'")).out,
            QStringLiteral("PT-101|Pression refoulement|4.0|20.0|mA|0.0|250.0|bar|0.5|5|0|12|Local pompes|0|"
                           "2026-03-14T09:30:00+01:00|2027-03-14|linear|||||simple\n"));
        const QStringList closed =
            Sqlite3(path,
                    QStringLiteral("SELECT * FROM calibration_points WHERE report_number = '2026-0001'"))
                .out.split(u'\n', Qt::SkipEmptyParts);
        // Five points without a round trip, each in both phases, make 5 x 2 = 10 rows. The query
        // has no ORDER BY, so the indexes 0 and 9 below rest on the order in which the view hands
        // out its rows: as-found from 0 % first, as-left at 100 % last.
        QCOMPARE(closed.size(), 10);
        // The error is a percentage of the output span: a reading of 0.3 where 0.0 is expected,
        // over 250 bar, is 0.3 / 250 x 100 = 0.12, within the tolerance of 0.5 and so conforming.
        // The last row works the same way: 0.2 / 250 x 100 = 0.08.
        QCOMPARE(closed[0],
                 QStringLiteral("PT-101|2026-0001|closed|2026-03-14T09:30:00+01:00|"
                                "2026-03-14T09:30:00+01:00|A. Roux|as_found|0.0|0|4.0|0.0|0.3|0.3|0.12|||"
                                "conforming|simple|typed||||"));
        QCOMPARE(closed[9],
                 QStringLiteral("PT-101|2026-0001|closed|2026-03-14T09:30:00+01:00|"
                                "2026-03-14T09:30:00+01:00|A. Roux|as_left|100.0|0|20.0|250.0|250.2|250.2|"
                                "0.08|||conforming|simple|typed||||"));
        // A text that is not a number keeps its text and has no number.
        QCOMPARE(
            Sqlite3(path, QStringLiteral("SELECT status, closed_at IS NULL, reading_text, reading IS NULL, "
                                         "error_percent_span IS NULL FROM calibration_points WHERE tag = "
                                         "'PT-102' AND phase = 'as_found' AND set_point_percent = 0"))
                .out,
            QStringLiteral("draft|1|abc|1|1\n"));
    }

    // Each row pairs a statement with the message its refusal must carry: one for changes to a
    // closed record or its points, the other for an instrument that has records. Many rows use a
    // REPLACE form, because that can remove a protected row without any DELETE being written.
    void closedRecordRefusesEveryStatement_data() {
        QTest::addColumn<QString>("statement");
        QTest::addColumn<QString>("refusal");
        const QString closed = QStringLiteral("relevé clos : modification refusée");
        const QString kept = QStringLiteral("instrument avec des relevés");
        QTest::newRow("updateReading") << QStringLiteral("UPDATE record_points SET as_found_text = '9' WHERE "
                                                         "record_id = 1")
                                       << closed;
        QTest::newRow("updateTechnician")
            << QStringLiteral("UPDATE calibration_records SET technician = 'X' WHERE "
                              "id = 1")
            << closed;
        QTest::newRow("changeDigest")
            << QStringLiteral("UPDATE calibration_records SET digest = '%1' WHERE id = 1")
                   .arg(QString(64, QLatin1Char('a')))
            << closed;
        QTest::newRow("changePreviousDigest")
            << QStringLiteral("UPDATE calibration_records SET previous_digest = NULL WHERE id = 1") << closed;
        QTest::newRow("reopen") << QStringLiteral(
                                       "UPDATE calibration_records SET status = 'draft' WHERE id = 1")
                                << closed;
        QTest::newRow("deleteReadings")
            << QStringLiteral("DELETE FROM record_points WHERE record_id = 1") << closed;
        QTest::newRow("deleteRecord")
            << QStringLiteral("DELETE FROM calibration_records WHERE id = 1") << closed;
        QTest::newRow("extendRecord")
            << QStringLiteral("INSERT INTO record_points (record_id, set_point_percent, "
                              "descending, position) VALUES (1, 12.5, 0, 9)")
            << closed;
        // Names the point of record 1 at 0 %, which already holds a reading. REPLACE would drop
        // that row and insert this one, so to the reader of the file it would amount to an update.
        const QString replaceReading =
            QStringLiteral("INSERT OR REPLACE INTO record_points (record_id, "
                           "set_point_percent, descending, position, as_found_text) "
                           "VALUES (1, 0, 0, 0, '9')");
        QTest::newRow("replaceReading") << replaceReading << closed;
        // SQLite fires delete triggers for rows that REPLACE removes only when recursive_triggers
        // is on. The same statement is therefore tried under both settings, since the setting
        // belongs to the client's connection and the file cannot impose it.
        QTest::newRow("replaceReadingRecursive")
            << QStringLiteral("PRAGMA recursive_triggers = ON; ") + replaceReading << closed;
        QTest::newRow("replaceRecordById")
            << QStringLiteral(
                   "INSERT OR REPLACE INTO calibration_records (id, %1) VALUES (1, 1, 'x', 'PT-101', '', "
                   "'', 0, 1, '', 0, 1, '', 5, 0)")
                   .arg(kRecordColumns)
            << closed;
        // No id is given here, so the clash with the closed record is on its report number
        // instead. Together with the row before it, this covers both ways of naming record 1 in a
        // replacement.
        QTest::newRow("replaceRecordByReportNumber")
            << QStringLiteral(
                   "REPLACE INTO calibration_records (report_number, %1) VALUES ('2026-0001', 1, 'x', "
                   "'PT-101', '', '', 0, 1, '', 0, 1, '', 5, 0)")
                   .arg(kRecordColumns)
            << closed;
        // The number 2026-0099 belongs to no record in the file, so nothing is replaced. What is
        // refused is a record that arrives already closed, without having passed through the
        // program's closing.
        QTest::newRow("insertClosedRecord")
            << QStringLiteral("INSERT INTO calibration_records (status, report_number, %1) VALUES ('closed', "
                              "'2026-0099', 1, 'x', 'PT-101', '', '', 0, 1, '', 0, 1, '', 5, 0)")
                   .arg(kRecordColumns)
            << closed;
        QTest::newRow("moveDraftPointsOntoClosed")
            << QStringLiteral("UPDATE OR REPLACE record_points SET record_id = 1 WHERE record_id = 2")
            << closed;
        // The row being updated is the draft, so a guard that looked just at the status of the
        // updated row would let this through. The closed record would be lost as the one evicted
        // to free its number.
        QTest::newRow("takeItsReportNumber")
            << QStringLiteral(
                   "UPDATE OR REPLACE calibration_records SET report_number = '2026-0001' WHERE id = 2")
            << closed;
        QTest::newRow("deleteInstrument")
            << QStringLiteral("DELETE FROM register_instruments WHERE id = 1") << kept;
        const QString instrumentColumns = QStringLiteral("tag, input_min, input_max, output_min, output_max, "
                                                         "tolerance_percent_span, points, round_trip, "
                                                         "interval_months");
        QTest::newRow("replaceInstrumentById")
            << QStringLiteral(
                   "INSERT OR REPLACE INTO register_instruments (id, %1) VALUES (1, 'X', 0, 1, 0, 1, 1, "
                   "5, 0, 12)")
                   .arg(instrumentColumns)
            << kept;
        QTest::newRow("replaceInstrumentByTag")
            << QStringLiteral(
                   "INSERT OR REPLACE INTO register_instruments (%1) VALUES ('PT-101', 0, 1, 0, 1, 1, 5, "
                   "0, 12)")
                   .arg(instrumentColumns)
            << kept;
        QTest::newRow("takeItsTag") << QStringLiteral(
                                           "UPDATE OR REPLACE register_instruments SET tag = 'PT-101' "
                                           "WHERE id = 2")
                                    << kept;
        // Record 1 refers to its instrument by id, so moving instrument 1 to 50 would leave the
        // record pointing at nothing. SQLite enforces foreign keys per connection, and a client
        // may have them off, which is why a guard in the file has to catch this.
        QTest::newRow("renumberInstrument")
            << QStringLiteral("UPDATE register_instruments SET id = 50 WHERE id = 1") << kept;
    }

    void closedRecordRefusesEveryStatement() {
        QFETCH(QString, statement);
        QFETCH(QString, refusal);
        const ClosedAndDraft file;
        const QString before = Sqlite3(file.records.path, kClosedContent).out;
        // Shows that the snapshot really holds the closed record. Without this check, a query that
        // failed or found nothing would give two empty texts, and the comparison at the end would
        // pass on them.
        QVERIFY(before.contains(QStringLiteral("2026-0001")));
        const ClientRun run = Sqlite3(file.records.path, statement);
        QVERIFY2(run.exitCode != 0, qPrintable(run.out));
        // A failing exit code alone would also come from a typing mistake or an unrelated
        // constraint. Asking for the guard's own words ties the failure to the rule that the row
        // is about.
        QVERIFY2(run.err.contains(refusal), qPrintable(run.err));
        QCOMPARE(Sqlite3(file.records.path, kClosedContent).out, before);
    }

    // The guards are aimed: the same statements on a draft go through.
    void draftTakesPlainStatements_data() {
        // The first two rows are the refused statements with record 2 in place of record 1, so the
        // status of the record is what makes the difference between them and their closed
        // counterparts.
        QTest::addColumn<QString>("statement");
        QTest::newRow("updateReading") << QStringLiteral("UPDATE record_points SET as_found_text = '9' WHERE "
                                                         "record_id = 2");
        QTest::newRow("replaceReading")
            << QStringLiteral("INSERT OR REPLACE INTO record_points (record_id, "
                              "set_point_percent, descending, position, as_found_text) "
                              "VALUES (2, 0, 0, 0, '9')");
        // A draft without a trail yet: one with entries keeps them (tst_records_trail).
        QTest::newRow("deleteRecord")
            << QStringLiteral("PRAGMA foreign_keys = ON; INSERT INTO calibration_records (corrects_id, %1) "
                              "VALUES (1, 1, 'x', 'PT-101', '', '', 0, 1, '', 0, 1, '', 5, 0); "
                              "DELETE FROM calibration_records WHERE corrects_id = 1")
                   .arg(kRecordColumns);
    }

    // Success is judged by the exit code alone; what the statement left in the draft is not read
    // back.
    void draftTakesPlainStatements() {
        QFETCH(QString, statement);
        const ClosedAndDraft file;
        const ClientRun run = Sqlite3(file.records.path, statement);
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    }
};

MIRELON_RECORDS_TEST_MAIN(RecordsGuardTest)
#include "tst_records_guard.moc"
