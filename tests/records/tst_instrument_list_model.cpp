// SPDX-License-Identifier: MIT
// The register's list: its columns and values, rows fetched a batch at a time, the search bound as
// a value (quotes, "%" and "_" are plain characters), every column sortable, retired instruments
// hidden unless asked for, and a fault told by a signal, never thrown into the view.
#include "RecordsTestMain.h"
#include "RecordsTestSupport.h"

#include "database/Sql.h"
#include "instruments/InstrumentListModel.h"
#include "instruments/SearchKey.h"

#include <QSignalSpy>

using namespace mirelon;
using namespace records_test;

namespace {

// Reads the rows the model holds at the moment, not the whole register: with 600 instruments and
// one batch loaded it gives 256 texts. Use AllTags when the whole list counts.
QStringList Column(const InstrumentListModel& model, int column) {
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row) {
        texts << model.index(row, column).data(InstrumentListModel::ValueRole).toString();
    }
    return texts;
}

// The state belongs to the row, so column 0 serves whichever column is sorted. The role carries it
// as an int, hence the cast back to the enum.
QList<InstrumentState> States(const InstrumentListModel& model) {
    QList<InstrumentState> states;
    for (int row = 0; row < model.rowCount(); ++row) {
        states << static_cast<InstrumentState>(
            model.index(row, 0).data(InstrumentListModel::StateRole).toInt());
    }
    return states;
}

// An instrument without a due date gives a null QDate here, which compares equal to QDate() in the
// expected lists.
QList<QDate> DueDates(const InstrumentListModel& model) {
    QList<QDate> dates;
    for (int row = 0; row < model.rowCount(); ++row) {
        dates << model.index(row, InstrumentListModel::Due).data(InstrumentListModel::ValueRole).toDate();
    }
    return dates;
}

// Ten in the morning at a fixed offset of 3600 seconds, UTC+1, so the dates worked out from it do
// not move with the time zone of the machine running the test.
QDateTime At(int year, int month, int day) {
    return QDateTime(QDate(year, month, day), QTime(10, 0), QTimeZone(3600));
}

// Four instruments whose tags and designations the search tells apart.
void AddSearchable(TempRecords& records) {
    // One tag holds "_" and one designation "%", the two LIKE wildcards, so a search that let them
    // through as wildcards would find all four rows instead of one.
    const std::pair<const char*, const char*> named[] = {{"PT-101", "Pression refoulement"},
                                                         {"TT-204", "Température échangeur"},
                                                         {"FT-310", "Débit 100% vapeur"},
                                                         {"LT_5", "Niveau ballon"}};
    for (const auto& [tag, description] : named) {
        InstrumentFields fields = Transmitter(QString::fromUtf8(tag));
        fields.loop.description = QString::fromUtf8(description);
        InstrumentRegister(*records.db).Create(fields);
    }
}

// One instrument in each state, tagged by it, on 14 March 2026.
void AddOneOfEachState(TempRecords& records) {
    InstrumentRegister instruments(*records.db);
    // Creates the instrument, then closes a check on it with the records' clock set to `closed`.
    // An invalid `closed` skips the check, which leaves the instrument never checked.
    const auto add = [&](const char* tag, int interval, const QDateTime& closed, const QStringList& asLeft) {
        InstrumentFields fields = Transmitter(QString::fromLatin1(tag));
        fields.intervalMonths = interval;
        const qint64 id = instruments.Create(fields).id;
        if (closed.isValid()) {
            records.SetNow(closed);
            records.CloseCheck(id, kAsFound, asLeft);
        }
    };
    // The letters A to F follow the order of the states in an ascending sort, and the instruments
    // are created from F down to A, so rows left in creation order cannot pass for sorted ones.
    add("F-upToDate", 12, At(2026, 1, 10), kAsLeft);
    // Closed on 20 March 2025 with a twelve-month interval, it falls due on 20 March 2026, six
    // days after the test's today. The next one fell due on 10 January 2025 and is overdue.
    add("E-dueSoon", 12, At(2025, 3, 20), kAsLeft);
    add("D-overdue", 12, At(2024, 1, 10), kAsLeft);
    // An interval of 0 months gives no due date, even though the check was closed.
    add("C-noDueDate", 0, At(2025, 6, 1), kAsLeft);
    // The as-found readings are passed as the as-left ones too, so the check ends out of
    // tolerance. Its due date, 1 February 2027, is far off, yet the state must tell the failure
    // and not "up to date".
    add("B-nonConforming", 12, At(2026, 2, 1), kAsFound);
    add("A-neverChecked", 12, QDateTime(), kAsLeft);
    // Closing the checks left the clock on the last closing date. It goes back to the test's
    // today, from which due soon and overdue are judged.
    records.SetNow(FixedNow());
}

// Every row of the list, each batch fetched in turn.
QStringList AllTags(InstrumentListModel& model) {
    // Fetches as a view scrolled to the end would, until the model says nothing is left. For 300
    // rows that is 256 and then 44.
    while (model.canFetchMore({})) {
        model.fetchMore({});
    }
    return Column(model, InstrumentListModel::Tag);
}

// Instruments whose texts try the search: case, accents, a folded "ß" and "₂", the characters LIKE
// and the index's phrases treat apart, and one retired.
void AddTrickySearches(TempRecords& records) {
    // PT-101 is the beginning of PT-1010, so a search for either tells a match on part of a text
    // from a match on the whole.
    const std::pair<const char*, const char*> named[] = {
        {"PT-101", "Pression refoulement"},
        {"PT-1010", "Pression aspiration"},
        {"TT-204", "Température échangeur"},
        {"FT-310", "Débit 100% vapeur"},
        {"LT_5", "Niveau ballon"},
        {"TT-ÉTÉ", "Straße nord"},
        {"AT-9", "Analyse O₂"},
        {"XT-1", "Vanne \"double\" et 'simple'"},
        {"ZT-1", "Fin de course\\ouvert"},
        {"PDT-7", "Δp filtre à huile"},
        {"RT-0", "Hors service, pression"},
    };
    InstrumentRegister instruments(*records.db);
    for (const auto& [tag, description] : named) {
        InstrumentFields fields = Transmitter(QString::fromUtf8(tag));
        fields.loop.description = QString::fromUtf8(description);
        instruments.Create(fields);
    }
    // FindByTag's result is dereferenced without a test because the tag was created just above.
    // Take RT-0 out of the list and this line has nothing to point at.
    instruments.SetRetired(instruments.FindByTag(QStringLiteral("RT-0"))->id, true);
    // An edit moves the instrument's text in the index: its old tag is found no more.
    InstrumentFields renamed = Transmitter(QStringLiteral("FT-311"));
    // Update is handed a whole set of fields, not only the new tag, so the designation is given
    // again to stay as it was.
    renamed.loop.description = QStringLiteral("Débit 100% vapeur");
    instruments.Update(instruments.FindByTag(QStringLiteral("FT-310"))->id, renamed);
}

// Whether the register has its search index, which the engines of this machine both offer.
bool HasIndex(RecordsDatabase& db) {
    QSqlQuery query(db.Connection());
    // On the server the lookup is held to the current schema, so an index of the same name in
    // another schema does not count. On SQLite the index is a table, looked up by its name.
    query.exec(OnServer() ? QStringLiteral(
                                "SELECT 1 FROM pg_indexes WHERE indexname = 'register_instruments_search' "
                                "AND schemaname = current_schema()")
                          : QStringLiteral("SELECT 1 FROM sqlite_schema WHERE name = 'register_search'"));
    // One row means the index is there. A query that failed has no row either and reads as no
    // index, which stops the tests that check for it first.
    return query.next();
}

// The register as an engine without the index leaves it: every search reads the table.
void DropIndex(RecordsDatabase& db) {
    // On the server the index is a single object. On SQLite it is a table with three triggers, and
    // the triggers go first so that none is left behind naming a table that is gone.
    const QStringList statements = OnServer()
                                       ? QStringList{QStringLiteral("DROP INDEX register_instruments_search")}
                                       : QStringList{QStringLiteral("DROP TRIGGER register_search_insert"),
                                                     QStringLiteral("DROP TRIGGER register_search_update"),
                                                     QStringLiteral("DROP TRIGGER register_search_delete"),
                                                     QStringLiteral("DROP TABLE register_search")};
    for (const QString& statement : statements) {
        QSqlQuery query(db.Connection());
        // QVERIFY2 leaves only this function when a statement fails: the test is marked failed,
        // but the caller goes on to its next line.
        QVERIFY2(query.exec(statement), qPrintable(query.lastError().text()));
    }
}

// The tags each search finds, all of them, retired ones shown.
std::vector<QStringList> FoundBy(InstrumentListModel& model, const QStringList& searches) {
    // One list for each search, in the order of `searches`, since the callers pick results by
    // position. The model's sort column and its showing of retired instruments carry over from one
    // search to the next.
    std::vector<QStringList> found;
    for (const QString& search : searches) {
        model.SetFilterText(search);
        found.push_back(AllTags(model));
    }
    return found;
}

} // namespace

// The tests share no members: each builds its own records, so none depends on the rows or the
// order of another. Where SQLite and the server need different SQL, the helpers above or the test
// itself choose it at run time.
class InstrumentListModelTest : public QObject {
    Q_OBJECT

private slots:
    void columnsAndTheirTexts() {
        TempRecords records;
        const Instrument instrument = records.AddTransmitter();
        records.CloseCheck(instrument.id);
        InstrumentListModel model(*records.db);
        model.Refresh();
        QCOMPARE(model.columnCount(), 8);
        QStringList headers;
        for (int column = 0; column < model.columnCount(); ++column) {
            headers << model.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
        }
        QCOMPARE(headers, (QStringList{"Repère", "Désignation", "Entrée", "Sortie", "Tolérance (%)",
                                       "Dernière vérification", "Échéance", "État"}));
        QCOMPARE(model.rowCount(), 1);
        // Reads row 0, the only instrument, through a chosen role. The two ranges come as separate
        // lower, upper and unit values, so a window can format the numbers itself.
        const auto value = [&model](int column, int role) { return model.index(0, column).data(role); };
        QCOMPARE(value(InstrumentListModel::Tag, InstrumentListModel::ValueRole).toString(),
                 QStringLiteral("PT-101"));
        QCOMPARE(value(InstrumentListModel::Description, InstrumentListModel::ValueRole).toString(),
                 QStringLiteral("Pression refoulement"));
        QCOMPARE(value(InstrumentListModel::Input, InstrumentListModel::LowerRole).toDouble(), 4.0);
        QCOMPARE(value(InstrumentListModel::Input, InstrumentListModel::UpperRole).toDouble(), 20.0);
        QCOMPARE(value(InstrumentListModel::Input, InstrumentListModel::UnitRole).toString(),
                 QStringLiteral("mA"));
        QCOMPARE(value(InstrumentListModel::Output, InstrumentListModel::UpperRole).toDouble(), 250.0);
        QCOMPARE(value(InstrumentListModel::Output, InstrumentListModel::UnitRole).toString(),
                 QStringLiteral("bar"));
        QCOMPARE(value(InstrumentListModel::Tolerance, InstrumentListModel::ValueRole).toDouble(), 0.5);
        // The check was closed at the test's own clock, 14 March 2026. The due date below is that
        // day plus the twelve-month interval.
        QCOMPARE(
            value(InstrumentListModel::LastCalibrated, InstrumentListModel::ValueRole).toDateTime().date(),
            QDate(2026, 3, 14));
        QCOMPARE(value(InstrumentListModel::Due, InstrumentListModel::ValueRole).toDate(),
                 QDate(2027, 3, 14));
        // Texts are the windows' to write.
        QVERIFY(!value(InstrumentListModel::Tag, Qt::DisplayRole).isValid());
        QCOMPARE(model.index(0, 0).data(InstrumentListModel::IdRole).toLongLong(), instrument.id);
        QCOMPARE(model.index(0, 0).data(InstrumentListModel::StateRole).toInt(),
                 static_cast<int>(InstrumentState::UpToDate));
        QCOMPARE(model.index(0, 0).data(InstrumentListModel::RetiredRole).toBool(), false);
    }

    void rowsComeABatchAtATime() {
        TempRecords records;
        for (int i = 0; i < 600; ++i) {
            // The number is padded to three digits so that the order of the tags as text is that
            // of the numbers: without it PT-99 would come after PT-599 and the last row checked
            // below would be another.
            records.AddTransmitter(QStringLiteral("PT-%1").arg(i, 3, 10, QLatin1Char('0')));
        }
        InstrumentListModel model(*records.db);
        model.Refresh();
        // A batch is 256 rows, so 600 instruments come as 256, 256 and 88.
        QCOMPARE(model.rowCount(), 256);
        QVERIFY(model.canFetchMore({}));
        // A save is never held up by the list's open read.
        auto busy = records.Open(100);
        // The draft is opened and saved through the second connection after the first batch and
        // before the second, while the list still has 344 rows to fetch.
        RecordKey key = DraftRecords(*busy).OpenDraft(1).key;
        DraftRecords(*busy).Save(key, TechnicianChange{QStringLiteral("A. Roux")});
        model.fetchMore({});
        QCOMPARE(model.rowCount(), 512);
        model.fetchMore({});
        QCOMPARE(model.rowCount(), 600);
        // The last batch came short, 88 rows, and the model must know it has reached the end, or a
        // view would go on asking.
        QVERIFY(!model.canFetchMore({}));
        QCOMPARE(model.index(599, 0).data(InstrumentListModel::ValueRole).toString(),
                 QStringLiteral("PT-599"));
    }

    void searchIsBoundAsPlainText_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("tags");
        // An empty text filters nothing: all four come back in tag order, not in the order they
        // were created.
        QTest::newRow("nothing") << QString() << QStringList{"FT-310", "LT_5", "PT-101", "TT-204"};
        QTest::newRow("tagAnyCase") << QStringLiteral("pt-1") << QStringList{"PT-101"};
        QTest::newRow("designationWithoutAccents") << QStringLiteral("temperature") << QStringList{"TT-204"};
        QTest::newRow("designationWithAccents") << QStringLiteral("ÉCHANGEUR") << QStringList{"TT-204"};
        QTest::newRow("percentIsACharacter") << QStringLiteral("%") << QStringList{"FT-310"};
        QTest::newRow("underscoreIsACharacter") << QStringLiteral("_") << QStringList{"LT_5"};
        // No instrument here holds a backslash, so nothing is found. Taken as LIKE's escape
        // character, it could instead change the pattern or make the query fail.
        QTest::newRow("backslashIsACharacter") << QStringLiteral("\\") << QStringList{};
        // Spliced into the statement, this text would close the string and drop the table. Bound
        // as a value, it is a search that matches no instrument.
        QTest::newRow("quotesAreCharacters")
            << QStringLiteral("'; DROP TABLE register_instruments; --") << QStringList{};
    }

    void searchIsBoundAsPlainText() {
        QFETCH(QString, typed);
        QFETCH(QStringList, tags);
        TempRecords records;
        AddSearchable(records);
        InstrumentListModel model(*records.db);
        // Setting the text reloads the list by itself: no Refresh comes before the rows are read.
        model.SetFilterText(typed);
        QCOMPARE(Column(model, InstrumentListModel::Tag), tags);
        // Clearing the text must bring the four instruments back, which also shows that the table
        // outlived whatever was typed.
        model.SetFilterText(QString());
        QCOMPARE(model.rowCount(), 4);
    }

    // With its index or without, the search finds the same instruments in the same order: short
    // and long texts, case, accents, characters LIKE or the index's phrases treat apart.
    void searchFindsTheSameWithTheIndexOrWithout() {
        TempRecords records;
        AddTrickySearches(records);
        // Without this check a register that had no index would make both passes read the table,
        // and the comparison would prove nothing.
        QVERIFY(HasIndex(*records.db));
        // The results are checked by position below, counting from 0: 3 is "pt-", 12 "été", 15
        // "100% v", 24 the lone quote, 30 "ft-310", 32 "pression". Add new searches at the end, or
        // renumber the checks.
        const QStringList searches{QString(), "p",          "pt",        "pt-",     "PT-101", "t-1",
                                   "T-10",    "ÉCH",        "echangeur", "temp",    "é",      "ét",
                                   "été",     "%",          "0%",        "100% v",  "_",      "t_5",
                                   "_5",      "ss",         "strasse",   "STRASSE", "o2",     "o₂",
                                   "\"",      "\"double\"", "'simple'",  "\\",      "e\\o",   "δp",
                                   "ft-310",  "ft-311",     "pression",  "zzz",     "  ",     "n\u0301"};
        InstrumentListModel model(*records.db);
        model.SetShowRetired(true);
        const std::vector<QStringList> indexed = FoundBy(model, searches);
        // These fixed answers keep two passes that are wrong in the same way from agreeing. PDT-7
        // is not here: its tag holds "dt-", not "pt-".
        QCOMPARE(indexed[3], (QStringList{"PT-101", "PT-1010"}));
        QCOMPARE(indexed[12], QStringList{"TT-ÉTÉ"});
        QCOMPARE(indexed[15], QStringList{"FT-311"});
        QCOMPARE(indexed[24], QStringList{"XT-1"});
        // FT-310 was renamed FT-311, so the old tag must find nothing, while "100% v" above finds
        // the instrument under its new one.
        QCOMPARE(indexed[30], QStringList{});
        // RT-0 is among them because the model shows retired instruments and its designation holds
        // "pression".
        QCOMPARE(indexed[32], (QStringList{"PT-101", "PT-1010", "RT-0"}));
        DropIndex(*records.db);
        // The same model goes on after the index is dropped, so it has to search the table without
        // being built again.
        const std::vector<QStringList> read = FoundBy(model, searches);
        for (qsizetype i = 0; i < searches.size(); ++i) {
            // The message is the search text itself, which tells at once which of them came out
            // differently.
            QVERIFY2(indexed[std::size_t(i)] == read[std::size_t(i)], qPrintable(searches[i]));
        }
    }

    // A text that thousands of instruments contain is read in the list's order: the same first
    // rows, sorted by any column, as without the index.
    void commonSearchGivesTheSameFirstRows() {
        TempRecords records;
        {
            const QSqlDatabase db = records.db->Connection();
            // The 5000 rows go in by one prepared statement within one transaction, past
            // InstrumentRegister, so this code has to fill every column the search and the sorts
            // rely on.
            WriteTransaction transaction(db);
            Sql insert(db, QStringLiteral(
                               "INSERT INTO register_instruments (tag, description, input_min, input_max, "
                               "output_min, output_max, tolerance_percent_span, points, round_trip, "
                               "interval_months, search_text) VALUES (:tag, :description, 4, 20, 0, :top, "
                               "0.5, 5, 0, 12, :search)"));
            for (int i = 0; i < 5000; ++i) {
                const QString tag = QStringLiteral("TT-%1").arg(i, 4, 10, QLatin1Char('0'));
                // The zones run from 0 to 36 and the output's top from 100 to 106, so a sort by
                // output leaves hundreds of equal rows, whose order must also be the same with the
                // index and without.
                const QString description = QStringLiteral("Température zone %1").arg(i % 37);
                insert.Bind(QStringLiteral(":tag"), tag)
                    .Bind(QStringLiteral(":description"), description)
                    .Bind(QStringLiteral(":top"), 100 + i % 7)
                    .Bind(QStringLiteral(":search"), SearchKey(tag + u' ' + description))
                    .Run();
            }
            transaction.Commit();
        }
        QVERIFY(HasIndex(*records.db));
        // Builds a fresh model at each call and returns eight lists of first batches: 0 to 3 are
        // the four searches sorted by tag, 4 to 7 the same four sorted by output.
        const auto firstRows = [&records] {
            InstrumentListModel model(*records.db);
            std::vector<QStringList> rows;
            for (const int column : {InstrumentListModel::Tag, InstrumentListModel::Output}) {
                model.sort(column, Qt::DescendingOrder);
                for (const QString& search : {QStringLiteral("zone"), QStringLiteral("zone 3"),
                                              QStringLiteral("TT-4"), QStringLiteral("tt-49")}) {
                    model.SetFilterText(search);
                    rows.push_back(Column(model, InstrumentListModel::Tag));
                }
            }
            return rows;
        };
        const std::vector<QStringList> indexed = firstRows();
        // All 5000 designations hold "zone", so this is one full batch, and in descending order it
        // opens with the highest tag.
        QCOMPARE(indexed[0].size(), 256);
        QCOMPARE(indexed[0].front(), QStringLiteral("TT-4999"));
        // "tt-49" matches TT-4900 to TT-4999, a hundred rows, fewer than a batch.
        QCOMPARE(indexed[3].size(), 100);
        DropIndex(*records.db);
        QVERIFY(indexed == firstRows());
    }

    // Sorted by any column either way, the batches follow each other without a row lost or twice,
    // instruments never checked or without a due date among them.
    void everyOrderFetchesEachRowOnce() {
        TempRecords records;
        InstrumentRegister instruments(*records.db);
        for (int i = 0; i < 300; ++i) {
            InstrumentFields fields = Transmitter(QStringLiteral("PT-%1").arg(i, 3, 10, QLatin1Char('0')));
            // Three designations and two intervals for 300 rows leave many equal values in the
            // sorted columns. A batch that resumed from the sorted value alone would skip or
            // repeat rows among them.
            fields.loop.description = QStringLiteral("Zone %1").arg(i % 3);
            fields.intervalMonths = i % 4 == 0 ? 0 : 12;
            instruments.Create(fields);
        }
        QSqlQuery summary(records.db->Connection());
        // Written as if each had been checked; on a server the owner lifts the trigger that works
        // the summary out of the closed records.
        const bool server = TestEngine() == SqlEngine::Postgres;
        // On SQLite the first half is already true, so the server's statement is not run.
        QVERIFY(!server ||
                summary.exec(QStringLiteral(
                    "ALTER TABLE register_instruments DISABLE TRIGGER register_instruments_summary")));
        // Only even ids are given a check, all at the same moment. Odd ids keep their empty dates,
        // so the batches must cross both the nulls and a long run of equal values.
        QVERIFY(summary.exec(QStringLiteral(
            "UPDATE register_instruments SET last_calibrated = '2025-06-15T10:00:00+02:00', "
            "next_due = CASE WHEN interval_months = 0 THEN NULL ELSE '2026-06-15' END, last_conforming = 1 "
            "WHERE id % 2 = 0")));
        QVERIFY(!server ||
                summary.exec(QStringLiteral(
                    "ALTER TABLE register_instruments ENABLE TRIGGER register_instruments_summary")));
        InstrumentListModel model(*records.db);
        model.SetShowRetired(true);
        for (int column = 0; column < InstrumentListModel::ColumnCount; ++column) {
            for (const Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
                model.sort(column, order);
                QStringList tags = AllTags(model);
                // Both counts are needed: one row lost and another fetched twice would still make
                // 300 here, and the count without duplicates below would then be 299.
                QCOMPARE(tags.size(), 300);
                tags.removeDuplicates();
                QCOMPARE(tags.size(), 300);
            }
        }
        model.sort(InstrumentListModel::Due, Qt::AscendingOrder);
        // Called only to fetch the second batch: row 299 does not exist in the model before that.
        AllTags(model);
        // Missing dates come first in ascending order on both engines, though left to themselves
        // SQLite puts nulls first and PostgreSQL puts them last.
        QCOMPARE(model.index(0, InstrumentListModel::Due).data(InstrumentListModel::ValueRole).toDate(),
                 QDate());
        QCOMPARE(model.index(299, InstrumentListModel::Due).data(InstrumentListModel::ValueRole).toDate(),
                 QDate(2026, 6, 15));
    }

    void everyColumnSorts() {
        TempRecords records;
        AddOneOfEachState(records);
        InstrumentListModel model(*records.db);
        model.sort(InstrumentListModel::State, Qt::AscendingOrder);
        QCOMPARE(Column(model, InstrumentListModel::Tag),
                 (QStringList{"A-neverChecked", "B-nonConforming", "C-noDueDate", "D-overdue", "E-dueSoon",
                              "F-upToDate"}));
        QCOMPARE(States(model),
                 (QList<InstrumentState>{InstrumentState::NeverChecked, InstrumentState::NonConforming,
                                         InstrumentState::NoDueDate, InstrumentState::Overdue,
                                         InstrumentState::DueSoon, InstrumentState::UpToDate}));
        model.sort(InstrumentListModel::State, Qt::DescendingOrder);
        QCOMPARE(Column(model, InstrumentListModel::Tag).front(), QStringLiteral("F-upToDate"));
        model.sort(InstrumentListModel::Due, Qt::AscendingOrder);
        // The two null dates are the instrument never checked and the one with an interval of 0.
        // The others are each closing date plus twelve months.
        QCOMPARE(DueDates(model), (QList<QDate>{QDate(), QDate(), QDate(2025, 1, 10), QDate(2026, 3, 20),
                                                QDate(2027, 1, 10), QDate(2027, 2, 1)}));
        // B was closed on 1 February 2026, after F on 10 January. The instrument never checked has
        // no date and must not come first in descending order.
        model.sort(InstrumentListModel::LastCalibrated, Qt::DescendingOrder);
        QCOMPARE(Column(model, InstrumentListModel::Tag).front(), QStringLiteral("B-nonConforming"));
        model.sort(InstrumentListModel::Tag, Qt::DescendingOrder);
        QCOMPARE(Column(model, InstrumentListModel::Tag).front(), QStringLiteral("F-upToDate"));
        // For the rest of the columns the test asks only that sorting works and keeps the six
        // rows; their order is not compared.
        for (int column = InstrumentListModel::Description; column < InstrumentListModel::ColumnCount;
             ++column) {
            model.sort(column, Qt::AscendingOrder);
            QCOMPARE(model.rowCount(), 6);
        }
    }

    void retiredAreHiddenUnlessShown() {
        TempRecords records;
        records.AddTransmitter(QStringLiteral("PT-101"));
        const Instrument retired = records.AddTransmitter(QStringLiteral("PT-102"));
        InstrumentRegister(*records.db).SetRetired(retired.id, true);
        InstrumentListModel model(*records.db);
        model.Refresh();
        QCOMPARE(Column(model, InstrumentListModel::Tag), QStringList{"PT-101"});
        // Changing the choice reloads the list at once, with no Refresh in between.
        model.SetShowRetired(true);
        QCOMPARE(Column(model, InstrumentListModel::Tag), (QStringList{"PT-101", "PT-102"}));
        QVERIFY(model.index(1, 0).data(InstrumentListModel::RetiredRole).toBool());
        // Told apart in words, whatever its checks say, and sorted after every other state.
        QCOMPARE(States(model),
                 (QList<InstrumentState>{InstrumentState::NeverChecked, InstrumentState::Retired}));
        for (const Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
            model.sort(InstrumentListModel::State, order);
            QCOMPARE(Column(model, InstrumentListModel::Tag), order == Qt::AscendingOrder
                                                                  ? (QStringList{"PT-101", "PT-102"})
                                                                  : (QStringList{"PT-102", "PT-101"}));
        }
    }

    void faultIsToldNotThrown() {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("registre.sqlite"));
        QFile text(path);
        QVERIFY(text.open(QIODevice::WriteOnly));
        // The text makes 2600 bytes, longer than SQLite's 100-byte file header and without its
        // signature, so the file is refused as not a database. An empty file would be accepted as
        // a new one.
        text.write(QByteArray("not a database, not at all").repeated(100));
        text.close();
        RecordsDatabase db(path);
        InstrumentListModel model(db);
        // The spy is set before the first load, which the sort below starts; a signal sent earlier
        // would be missed.
        QSignalSpy faulted(&model, &InstrumentListModel::Faulted);
        model.sort(InstrumentListModel::Due, Qt::AscendingOrder);
        // Exactly one signal for one failed load, so a window has one message to show.
        QCOMPARE(faulted.size(), 1);
        QCOMPARE(
            faulted.front().front().toString(),
            QStringLiteral("Registre indisponible : « %1 » n'est pas une base de données SQLite").arg(path));
        QCOMPARE(model.rowCount(), 0);
        // After a fault the list is empty and offers nothing more, so a view does not keep
        // fetching and raise the same fault again.
        QVERIFY(!model.canFetchMore({}));
    }
};

MIRELON_RECORDS_BOTH_ENGINES_TEST_MAIN(InstrumentListModelTest)
#include "tst_instrument_list_model.moc"
