// SPDX-License-Identifier: MIT
// Each record's trail on both engines: an entry for every kind of change with the text it replaced,
// who and when; entries that no statement changes or removes; a closed record's digest covering its
// trail up to the closing; the public view audit_trail.
#include "RecordsTestMain.h"
#include "RecordsTestSupport.h"

#include "checks/ChainVerification.h"
#include "checks/RecordTrail.h"
#include "database/SqliteSchema.h"
#include "database/TrailStep.h"

#include <pwd.h>
#include <unistd.h>

using namespace mirelon;
using namespace records_test;

namespace {

// A change of the draft, made once the draft's instrument and the calibrator are registered.
using ChangeOf = std::function<DraftChange(RecordsDatabase&)>;

// Both sources get the same instrument name, time and figures, so the rows built with it differ in
// nothing but the source, which the trail is expected to give as "scpi" or "modbus".
ReadingProvenance Captured(ReadingProvenance::Source source) {
    return {source, QStringLiteral("SIM,TX-1"), FixedNow(), 4, 0.01};
}

// Who the entries of the test's own program are said to be made by: the server's session role, or
// the account the test runs as.
QString ExpectedAuthor(const TempRecords& records) {
    // session_user is the role that logged in, and a SET ROLE does not change it. That makes it
    // the name to expect in an entry the server signs itself.
    if (OnServer()) {
        return Query(records, QStringLiteral("SELECT session_user"));
    }
    // On a file there is no server to name the author, so the name comes from the effective user
    // of the process, not from the environment. pw_name is plain bytes in the system's encoding,
    // hence fromLocal8Bit.
    return QString::fromLocal8Bit(getpwuid(geteuid())->pw_name);
}

// The entry's stamp is the program's on a file, the server's on a server, whatever the program's
// clock says: the tests stop the server's clock at the fixed time, and the program's a day on.
void VerifyStamp(const TempRecords& records, const TrailEntry& entry) {
    // A failed QCOMPARE returns from this helper only. The test is marked as failed, but the
    // caller goes on with its next line.
    QCOMPARE(entry.by, ExpectedAuthor(records));
    QCOMPARE(entry.local, !OnServer());
    // The two clocks must differ for this to prove anything. With records.now set a day ahead, a
    // file's entry reads 15 March 2026 and a server's reads 14 March, so a server that took the
    // program's time would be caught.
    QCOMPARE(entry.at, OnServer() ? FixedNow() : records.now);
}

// The tests index this list by position, with the oldest entry at the front and the newest at the
// back. A record that has no entries gives an empty list.
std::vector<TrailEntry> TrailOf(TempRecords& records, qint64 recordId) {
    return RecordTrail(records.db->Connection(), recordId);
}

// The trail as a tool reads it from the table: every entry, as text.
QString StoredTrail(const TempRecords& records) {
    // The text is compared before and after a refused statement, so the order has to be fixed:
    // without ORDER BY, SQL promises none, and an untouched table could read differently.
    // Selecting every column makes a change in any of them show.
    return Query(records, QStringLiteral("SELECT * FROM record_trail ORDER BY id"));
}

// Records a closed one's digest is not that of its content any more.
QStringList ChangedRecords(TempRecords& records) {
    QStringList changed;
    // A check can report faults of other kinds as well. Only those with contentChanged count here,
    // so the result is the list of report numbers whose content no longer matches, such as
    // "2026-0001", and it is empty when none was altered.
    for (const ChainFault& fault : CheckChain(records.db->Connection()).faults) {
        if (fault.contentChanged) {
            changed << fault.reportNumber;
        }
    }
    return changed;
}

} // namespace

// QTest keeps column values as meta types, so types of our own must be declared before addColumn
// and QFETCH can use them. The macro specialises a Qt template, which is why it stands outside the
// unnamed namespace.
Q_DECLARE_METATYPE(ChangeOf)
Q_DECLARE_METATYPE(std::optional<SetPoint>)
Q_DECLARE_METATYPE(std::optional<Phase>)

class RecordsTrailTest : public QObject {
    Q_OBJECT

private slots:
    void everyChangeLeavesAnEntry_data() {
        // The change is a function because rows are built before the test body has made its
        // database. A change that needs an id from that database can only be formed later, when
        // the body calls it.
        QTest::addColumn<ChangeOf>("change");
        QTest::addColumn<QString>("field");
        QTest::addColumn<std::optional<SetPoint>>("point");
        QTest::addColumn<std::optional<Phase>>("phase");
        QTest::addColumn<QString>("oldText");
        QTest::addColumn<QString>("newText");
        QTest::addColumn<QString>("source");
        // Wraps a change that is known in advance and ignores the database it is handed. The
        // parameter is a DraftChange, so each specific kind of change converts on the way in.
        const auto fixed = [](DraftChange change) {
            return ChangeOf([change](RecordsDatabase&) { return change; });
        };
        // QTest checks the type of each value against its column. A bare std::nullopt would not
        // match, so the empty cases are typed variables.
        const std::optional<SetPoint> none;
        const std::optional<Phase> noPhase;
        // The spaces typed around 126 are gone from the expected entry. No provenance is given
        // with this reading, and the trail then calls its source "typed".
        QTest::newRow("typed as-found reading")
            << fixed(ReadingChange{{50, false}, Phase::Before, QStringLiteral(" 126 ")})
            << trail_field::kReading << std::optional(SetPoint{50, false}) << std::optional(Phase::Before)
            << QString() << QStringLiteral("126") << QStringLiteral("typed");
        QTest::newRow("as-left reading captured by SCPI")
            << fixed(ReadingChange{{100, false},
                                   Phase::After,
                                   QStringLiteral("250.02"),
                                   Captured(ReadingProvenance::Source::Scpi)})
            << trail_field::kReading << std::optional(SetPoint{100, false}) << std::optional(Phase::After)
            << QString() << QStringLiteral("250.02") << QStringLiteral("scpi");
        QTest::newRow("reading captured by Modbus")
            << fixed(ReadingChange{{0, false},
                                   Phase::Before,
                                   QStringLiteral("0.1"),
                                   Captured(ReadingProvenance::Source::Modbus)})
            << trail_field::kReading << std::optional(SetPoint{0, false}) << std::optional(Phase::Before)
            << QString() << QStringLiteral("0.1") << QStringLiteral("modbus");
        // The comma stays as typed: the trail holds the text, not a number made from it. Only
        // readings have a source, so this row and those after it expect an empty one.
        QTest::newRow("applied input") << fixed(AppliedInputChange{{25, false}, QStringLiteral("8,02")})
                                       << trail_field::kAppliedInput << std::optional(SetPoint{25, false})
                                       << noPhase << QString() << QStringLiteral("8,02") << QString();
        QTest::newRow("tolerance") << fixed(ToleranceChange{QStringLiteral("0,6")}) << trail_field::kTolerance
                                   << none << noPhase << QString() << QStringLiteral("0,6") << QString();
        QTest::newRow("technician") << fixed(TechnicianChange{QStringLiteral("A. Roux")})
                                    << trail_field::kTechnician << none << noPhase << QString()
                                    << QStringLiteral("A. Roux") << QString();
        // The calibrator's id exists only once the database does, so this row cannot use fixed().
        // The change carries that id, while the entry is expected to show the calibrator's
        // identifier, which a reader can recognise.
        QTest::newRow("standard") << ChangeOf([](RecordsDatabase& db) {
            return DraftChange(StandardChange{CalibratorId(db)});
        }) << trail_field::kStandard
                                  << none << noPhase << QString() << kCalibrator.identifier << QString();
        QTest::newRow("ambient temperature")
            << fixed(ConditionChange{RecordCondition::AmbientTemperature, QStringLiteral("21,5")})
            << trail_field::kAmbientTemperature << none << noPhase << QString() << QStringLiteral("21,5")
            << QString();
        QTest::newRow("humidity") << fixed(ConditionChange{RecordCondition::Humidity, QStringLiteral("45")})
                                  << trail_field::kHumidity << none << noPhase << QString()
                                  << QStringLiteral("45") << QString();
        QTest::newRow("procedure") << fixed(ConditionChange{RecordCondition::Procedure,
                                                            QStringLiteral(" PR-07 rév. B ")})
                                   << trail_field::kProcedure << none << noPhase << QString()
                                   << QStringLiteral("PR-07 rév. B") << QString();
        // A yes or no choice has a value from the draft's start, so the old text is "0" here and
        // not empty. The reference junction below likewise goes from "0" to "23.5".
        QTest::newRow("without adjustment")
            << fixed(AdjustmentChange{true}) << trail_field::kWithoutAdjustment << none << noPhase
            << QStringLiteral("0") << QStringLiteral("1") << QString();
        QTest::newRow("reference junction")
            << fixed(ColdJunctionChange{23.5}) << trail_field::kColdJunction << none << noPhase
            << QStringLiteral("0") << QStringLiteral("23.5") << QString();
    }

    void everyChangeLeavesAnEntry() {
        QFETCH(ChangeOf, change);
        QFETCH(QString, field);
        QFETCH(std::optional<SetPoint>, point);
        QFETCH(std::optional<Phase>, phase);
        QFETCH(QString, oldText);
        QFETCH(QString, newText);
        QFETCH(QString, source);
        TempRecords records;
        // Puts the program's clock a day ahead of the server's stopped one before anything is
        // written, so that VerifyStamp can tell which of the two stamped the entry.
        records.now = FixedNow().addDays(1);
        DraftRecords drafts(*records.db);
        RecordKey key = drafts.OpenDraft(records.AddTransmitter().id).key;
        drafts.Save(key, change(*records.db));

        const std::vector<TrailEntry> trail = TrailOf(records, key.id);
        // Exactly one entry also shows that opening the draft writes nothing to the trail: the
        // single entry belongs to the change saved above.
        QCOMPARE(trail.size(), std::size_t(1));
        const TrailEntry& entry = trail.front();
        QCOMPARE(entry.change.field, field);
        // Presence is compared first, so the values are read only when both sides have a point.
        // For a change that concerns the whole record, such as the tolerance, both are empty and
        // that is the match.
        QCOMPARE(entry.change.point.has_value(), point.has_value());
        if (point) {
            QCOMPARE(entry.change.point->percent, point->percent);
            QCOMPARE(entry.change.point->descending, point->descending);
        }
        QCOMPARE(entry.change.phase, phase);
        QCOMPARE(entry.change.oldText, oldText);
        QCOMPARE(entry.change.newText, newText);
        QCOMPARE(entry.change.readingSource, source);
        // A draft that corrects nothing has no reason to give. closingAndCorrectionEnterTheTrail
        // covers the entries that do.
        QCOMPARE(entry.reason, QString());
        VerifyStamp(records, entry);
    }

    // Each typing keeps the text it replaced; typing the same text again changes nothing, while a
    // capture that reads the same is an entry of its own.
    void threeTypingsLeaveThreeEntries() {
        TempRecords records;
        DraftRecords drafts(*records.db);
        RecordKey key = drafts.OpenDraft(records.AddTransmitter().id).key;
        // Five texts are saved but four entries follow: the second "50.1" equals what is already
        // there. The empty text clears the reading and counts as a change, so the next entry
        // starts from nothing.
        for (const char* text : {"50.9", "50.09", "", "50.1", "50.1"}) {
            drafts.Save(key, ReadingChange{{50, false}, Phase::Before, QString::fromLatin1(text)});
        }
        // The text is still 50.1, but its source goes from typed to Modbus, and that alone is
        // enough for a fifth entry.
        drafts.Save(key, ReadingChange{{50, false},
                                       Phase::Before,
                                       QStringLiteral("50.1"),
                                       Captured(ReadingProvenance::Source::Modbus)});
        QStringList seen;
        for (const TrailEntry& entry : TrailOf(records, key.id)) {
            // Folds each entry into one line, such as "50.9→50.09 typed", so a single comparison
            // checks the texts, the sources and their order. An empty old text leaves the arrow in
            // front.
            seen << entry.change.oldText + QStringLiteral("→") + entry.change.newText + u' ' +
                        entry.change.readingSource;
        }
        // The extra parentheses are needed because QCOMPARE is a macro: without them the commas
        // between the braces would split the list into several arguments.
        QCOMPARE(seen, (QStringList{QStringLiteral("→50.9 typed"), QStringLiteral("50.9→50.09 typed"),
                                    QStringLiteral("50.09→ typed"), QStringLiteral("→50.1 typed"),
                                    QStringLiteral("50.1→50.1 modbus")}));
    }

    // The closing and a correction's start are entries too; every entry of a correction gives its
    // reason.
    void closingAndCorrectionEnterTheTrail() {
        TempRecords records;
        records.now = FixedNow().addDays(1);
        const qint64 closed = records.CloseCheck(records.AddTransmitter().id);
        // The closing's entry, then its signature's.
        const std::vector<TrailEntry> closing = TrailOf(records, closed);
        // Guards the index below. The size is unsigned, so with fewer than two entries size() - 2
        // would wrap round to a huge number.
        QVERIFY(closing.size() >= 2);
        const TrailChange& status = closing[closing.size() - 2].change;
        QCOMPARE(status.field, trail_field::kStatus);
        QCOMPARE(status.oldText, QStringLiteral("draft"));
        QCOMPARE(status.newText, QStringLiteral("closed"));
        QCOMPARE(closing.back().change.field, trail_field::kSignature);
        QCOMPARE(closing.back().change.newText, QStringLiteral("performed"));
        VerifyStamp(records, closing.back());

        DraftRecords drafts(*records.db);
        // The correction is a record with an id and a trail of its own. The closed record's
        // entries are not repeated in it, which is why only two are expected below.
        RecordKey correction = drafts.StartCorrection(closed, kCorrectionReason).key;
        drafts.Save(correction, ReadingChange{{50, false}, Phase::Before, QStringLiteral("125.8")});
        const std::vector<TrailEntry> trail = TrailOf(records, correction.id);
        QCOMPARE(trail.size(), std::size_t(2));
        QCOMPARE(trail[0].change.field, trail_field::kCorrection);
        // The starting entry names the report being corrected by its number, so a reader can get
        // from the correction back to the closed record.
        QCOMPARE(trail[0].change.newText, QStringLiteral("2026-0001"));
        VerifyStamp(records, trail[0]);
        // The old text is the closed record's as-found reading at 50 %, which shows that the
        // correction starts from the closed readings and not from an empty sheet.
        QCOMPARE(trail[1].change.oldText, kAsFound[2]);
        // Save was given no reason, so the one on the reading's entry comes from the correction it
        // belongs to.
        for (const TrailEntry& entry : trail) {
            QCOMPARE(entry.reason, kCorrectionReason);
        }
        // Started once: opening it again writes nothing more.
        drafts.StartCorrection(closed, kCorrectionReason);
        QCOMPARE(TrailOf(records, correction.id).size(), std::size_t(2));
    }

    // Whoever sends them, as the records' owner with the records' own client: entries stay as written,
    // and a draft that has entries keeps them.
    void entriesAreNeverChangedNorRemoved_data() {
        QTest::addColumn<QString>("statement");
        QTest::newRow("update") << QStringLiteral("UPDATE record_trail SET old_text = '50.90'");
        QTest::newRow("delete") << QStringLiteral("DELETE FROM record_trail");
        // This removes no entry directly. It must fail because the draft's entries refer to the
        // draft, and they would be lost or left without their record.
        QTest::newRow("delete the draft")
            << QStringLiteral("DELETE FROM calibration_records WHERE status = 'draft'");
        QTest::newRow("a second closing") << QStringLiteral(
            "INSERT INTO record_trail (record_id, field, changed_by, changed_at, local_stamp) "
            "SELECT id, 'status', 'x', 'x', 1 FROM calibration_records WHERE status = 'closed'");
        if (OnServer()) {
            // TRUNCATE does not fire row triggers for DELETE, so the refusal of a plain delete
            // proves nothing about it and it needs a row of its own.
            QTest::newRow("truncate") << QStringLiteral("TRUNCATE record_trail CASCADE");
            QTest::newRow("an entry before the last")
                << QStringLiteral("INSERT INTO record_trail (id, record_id, field, changed_by, changed_at, "
                                  "local_stamp) VALUES (0, 1, 'reading', 'x', 'x', 1)");
        } else {
            // When a key is already taken, SQLite's REPLACE deletes the old row, and delete
            // triggers see that only if recursive_triggers is on. The guards must therefore stop
            // it in another way than a plain delete.
            QTest::newRow("replace") << QStringLiteral(
                "INSERT OR REPLACE INTO record_trail (id, record_id, field, changed_by, changed_at, "
                "local_stamp) SELECT id, record_id, 'reading', 'x', 'x', 1 FROM record_trail");
            // Setting every id to 1 makes the rows collide, and OR REPLACE would settle each
            // collision by deleting the row in the way, leaving a single entry.
            QTest::newRow("update or replace") << QStringLiteral("UPDATE OR REPLACE record_trail SET id = 1");
        }
    }

    void entriesAreNeverChangedNorRemoved() {
        QFETCH(QString, statement);
        TempRecords records;
        records.CloseCheck(records.AddTransmitter().id);
        DraftRecords drafts(*records.db);
        RecordKey draft = drafts.OpenDraft(records.AddTransmitter(QStringLiteral("PT-102")).id).key;
        // Gives the draft an entry, so that deleting it meets a trail. Together with the closed
        // record, this lets each statement find rows to act on: a row trigger does not fire when
        // nothing matches.
        drafts.Save(draft, ReadingChange{{0, false}, Phase::Before, QStringLiteral("0.2")});
        const QString before = StoredTrail(records);
        const ClientRun run =
            Client(records.path,
                   (OnServer() ? QString() : QStringLiteral("PRAGMA foreign_keys = ON; ")) + statement);
        // The statement has to fail openly. One that was accepted and quietly did nothing would
        // pass the comparison below but not this check.
        QVERIFY2(run.exitCode != 0, qPrintable(run.out));
        QCOMPARE(StoredTrail(records), before);
    }

    // The owner with the guards off: what a closed record's trail held up to its closing is its
    // content, named by --verify-records as any other; an entry after the closing is not.
    void digestCoversTheTrailUpToTheClosing_data() {
        QTest::addColumn<QString>("tamper");
        QTest::addColumn<bool>("changed");
        // MIN(id) picks the record's first entry, and the condition on the field makes sure that
        // it is a reading. Changing one old text is enough for the report to be named.
        QTest::newRow("reading's old text rewritten")
            << QStringLiteral("UPDATE record_trail SET old_text = '50.90' WHERE field = 'reading' AND "
                              "record_id = 1 AND id = (SELECT MIN(id) FROM record_trail WHERE record_id = 1)")
            << true;
        QTest::newRow("author rewritten")
            << QStringLiteral("UPDATE record_trail SET changed_by = 'x' WHERE record_id = 1") << true;
        QTest::newRow("an entry removed")
            << QStringLiteral("DELETE FROM record_trail WHERE record_id = 1 AND field = 'technician'")
            << true;
        QTest::newRow("the closing's entry removed")
            << QStringLiteral("DELETE FROM record_trail WHERE record_id = 1 AND field = 'status'") << true;
        // The guards allow an addition after the closing, and the digest stops at the closing, so
        // this row expects no report to be named.
        QTest::newRow("an entry after the closing")
            << QStringLiteral("INSERT INTO record_trail (record_id, field, new_text, changed_by, changed_at, "
                              "local_stamp) VALUES (1, 'approval', 'x', 'x', 'x', 1)")
            << false;
        QTest::newRow("the draft's trail rewritten")
            << QStringLiteral("UPDATE record_trail SET new_text = 'x' WHERE record_id = 2") << false;
    }

    void digestCoversTheTrailUpToTheClosing() {
        QFETCH(QString, tamper);
        QFETCH(bool, changed);
        TempRecords records;
        // The statements in the data name the records by literal id. The closed record must be
        // made first to be number 1, and the draft second to be number 2.
        records.CloseCheck(records.AddTransmitter().id);
        DraftRecords drafts(*records.db);
        RecordKey draft = drafts.OpenDraft(records.AddTransmitter(QStringLiteral("PT-102")).id).key;
        drafts.Save(draft, ReadingChange{{0, false}, Phase::Before, QStringLiteral("0.2")});
        // Both forms take the tampering statement as %1. The server's triggers are switched off
        // around it and on again. SQLite cannot switch a trigger off, so the two guards against
        // update and delete are dropped; the row that inserts needs neither gone.
        const QString behindTheGuards =
            OnServer() ? QStringLiteral("ALTER TABLE record_trail DISABLE TRIGGER USER; %1; "
                                        "ALTER TABLE record_trail ENABLE TRIGGER USER")
                       : QStringLiteral("DROP TRIGGER record_trail_kept_update; DROP TRIGGER "
                                        "record_trail_kept_delete; %1");
        const ClientRun run = Client(records.path, behindTheGuards.arg(tamper));
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        QCOMPARE(ChangedRecords(records), changed ? QStringList{QStringLiteral("2026-0001")} : QStringList{});
    }

    // Records of the version before the trail (an archive read as it stands) have none, and their
    // closed records' texts are formed without it.
    void recordsFromBeforeTheTrailHaveNone() {
        if (OnServer()) {
            QSKIP("a file's versions");
        }
        QTemporaryDir folder;
        // The name serves both as Qt's connection name and as the file's name in the temporary
        // folder, so the probe and the archive are separate databases.
        const auto fileAt = [&folder](const QString& name) {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(folder.filePath(name));
            db.open();
            return db;
        };
        // The last version without the trail, found one step at a time.
        int before = 0;
        {
            // The block ends the life of this handle before removeDatabase is called below. Qt
            // warns that a connection is still in use if a QSqlDatabase for it is alive at that
            // moment.
            QSqlDatabase probe = fileAt(QStringLiteral("probe"));
            while (before < CurrentSchemaVersion()) {
                // Tries one version further than the last known to lack the trail. If step 7
                // brought it, say, the loop would stop there with before still at 6. Searching for
                // the version spares the test a fixed number to maintain.
                Migrate(probe, SqliteSchemaSteps(), before + 1);
                if (HasTrail(probe)) {
                    break;
                }
                ++before;
            }
            probe.close();
        }
        {
            // The probe has already been taken past the version wanted, so a fresh file is
            // migrated up to that version and no further.
            QSqlDatabase archive = fileAt(QStringLiteral("archive"));
            Migrate(archive, SqliteSchemaSteps(), before);
            QVERIFY(!HasTrail(archive));
            // Reading the trail where the schema has none must give an empty list, not a failed
            // query: old archives go through the same call.
            QVERIFY(RecordTrail(archive, 1).empty());
            archive.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("probe"));
        QSqlDatabase::removeDatabase(QStringLiteral("archive"));
    }

    // The trail's guards on a server read our tables whatever the session's search path holds.
    void serverFunctionsHaveAFixedSearchPath() {
        if (!OnServer()) {
            QSKIP("a server's functions");
        }
        TempRecords records;
        // Counting the functions first keeps the next check meaningful, since a search that finds
        // no function without a fixed path would also succeed in a schema with no functions at
        // all.
        QCOMPARE(
            Query(records, QStringLiteral("SELECT count(*) FROM pg_proc WHERE pronamespace = "
                                          "current_schema()::regnamespace AND proname LIKE 'record_trail%'")),
            QStringLiteral("2"));
        // Lists every function of the schema that sets no search_path. One with no settings has a
        // null proconfig, which unnest turns into no rows, so it is listed too. With none to list,
        // string_agg gives null, which reads as empty text.
        QCOMPARE(
            Query(records, QStringLiteral("SELECT string_agg(proname, ',') FROM pg_proc WHERE pronamespace = "
                                          "current_schema()::regnamespace AND NOT EXISTS (SELECT 1 FROM "
                                          "unnest(proconfig) c WHERE c LIKE 'search_path=%')")),
            QString());
    }

    void viewReadsAsDocumented() {
        TempRecords records;
        const Instrument instrument = records.AddTransmitter();
        DraftRecords drafts(*records.db);
        RecordKey key = drafts.OpenDraft(instrument.id).key;
        // This capture is saved before the fill so that it is the first entry. The fill then types
        // 126 over 126,2 at the same point, which row 5 below checks.
        drafts.Save(key, ReadingChange{{50, false},
                                       Phase::Before,
                                       QStringLiteral("126,2"),
                                       Captured(ReadingProvenance::Source::Scpi)});
        records.Fill(key);
        CloseRecord(*records.db, key, kSigningPassword);
        // The order of the columns is checked as well as their names, because a tool may read them
        // by position. Each engine describes its views in a catalogue of its own, hence two
        // queries.
        const QString columns =
            OnServer() ? Query(records,
                               QStringLiteral("SELECT string_agg(column_name, ',' ORDER BY ordinal_position) "
                                              "FROM information_schema.columns WHERE table_name = "
                                              "'audit_trail' AND table_schema = current_schema()"))
                       : Query(records, QStringLiteral("SELECT group_concat(name, ',') FROM "
                                                       "pragma_table_info('audit_trail')"));
        QCOMPARE(columns, QStringLiteral("report_number,tag,at,by,field,set_point_percent,phase,old_text,"
                                         "new_text,reason,reading_source,descending,local_stamp"));
        // The first entries and the last, as a tool reads them.
        const QStringList rows =
            Query(
                records,
                QStringLiteral(
                    "SELECT report_number, tag, field, CAST(set_point_percent AS INTEGER), phase, old_text, "
                    "new_text, reason, reading_source, descending, \"by\" = '%1', "
                    "local_stamp FROM audit_trail")
                    .arg(ExpectedAuthor(records)))
                .split(u'\n');
        const QString local = OnServer() ? QStringLiteral("0") : QStringLiteral("1");
        // The author comparison is a true boolean on PostgreSQL, printed as t, while SQLite gives
        // 1. local_stamp is a number on both, so it has its own pair of values.
        const QString yes = OnServer() ? QStringLiteral("t") : QStringLiteral("1");
        // The capture, ten readings and two other changes from the fill, the closing and its
        // signature: 15 rows.
        QCOMPARE(rows.size(), 1 + 10 + 2 + 1 + 1);
        QCOMPARE(rows[0],
                 QStringLiteral("2026-0001|PT-101|reading|50|as_found||126,2||scpi|0|%1|%2").arg(yes, local));
        QCOMPARE(rows[1],
                 QStringLiteral("2026-0001|PT-101|reading|0|as_found||0.3||typed|0|%1|%2").arg(yes, local));
        // The fill's reading at 50 % replaces the captured one: the old text is 126,2, the new one
        // 126, and the source goes from scpi to typed.
        QCOMPARE(
            rows[5],
            QStringLiteral("2026-0001|PT-101|reading|50|as_found|126,2|126||typed|0|%1|%2").arg(yes, local));
        // A closing concerns no set point, phase, source or direction, so those columns are empty
        // between the bars.
        QCOMPARE(rows[rows.size() - 2],
                 QStringLiteral("2026-0001|PT-101|status|||draft|closed||||%1|%2").arg(yes, local));
        QCOMPARE(rows.back(),
                 QStringLiteral("2026-0001|PT-101|signature||||performed||||%1|%2").arg(yes, local));
        // The time is stored as ISO text with its offset from UTC, so a tool can place the moment
        // without knowing the time zone of the machine that wrote it.
        const QString at = Query(records, QStringLiteral("SELECT \"at\" FROM audit_trail LIMIT 1"));
        QCOMPARE(at, QStringLiteral("2026-03-14T09:30:00+01:00"));
    }
};

// The tests ask OnServer() while they run, not when they are built, so the same class serves a
// file and a server, each with its own rows, skips and expected texts.
MIRELON_RECORDS_BOTH_ENGINES_TEST_MAIN(RecordsTrailTest)
#include "tst_records_trail.moc"
