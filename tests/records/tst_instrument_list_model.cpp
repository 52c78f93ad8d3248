// SPDX-License-Identifier: MIT
// The register's list: its columns and values, rows fetched a batch at a time, the search bound as
// a value (quotes, "%" and "_" are plain characters), every column sortable, retired instruments
// hidden unless asked for, and a fault told by a signal, never thrown into the view.
#include "RecordsTestMain.h"
#include "RecordsTestSupport.h"

#include "instruments/InstrumentListModel.h"

#include <QSignalSpy>

using namespace mirelon;
using namespace records_test;

namespace {

QStringList Column(const InstrumentListModel& model, int column) {
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row) {
        texts << model.index(row, column).data(InstrumentListModel::ValueRole).toString();
    }
    return texts;
}

QList<InstrumentState> States(const InstrumentListModel& model) {
    QList<InstrumentState> states;
    for (int row = 0; row < model.rowCount(); ++row) {
        states << static_cast<InstrumentState>(
            model.index(row, 0).data(InstrumentListModel::StateRole).toInt());
    }
    return states;
}

QList<QDate> DueDates(const InstrumentListModel& model) {
    QList<QDate> dates;
    for (int row = 0; row < model.rowCount(); ++row) {
        dates << model.index(row, InstrumentListModel::Due).data(InstrumentListModel::ValueRole).toDate();
    }
    return dates;
}

QDateTime At(int year, int month, int day) {
    return QDateTime(QDate(year, month, day), QTime(10, 0), QTimeZone(3600));
}

// Four instruments whose tags and designations the search tells apart.
void AddSearchable(TempRecords& records) {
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
    const auto add = [&](const char* tag, int interval, const QDateTime& closed, const QStringList& asLeft) {
        InstrumentFields fields = Transmitter(QString::fromLatin1(tag));
        fields.intervalMonths = interval;
        const qint64 id = instruments.Create(fields).id;
        if (closed.isValid()) {
            records.now = closed;
            records.CloseCheck(id, kAsFound, asLeft);
        }
    };
    add("F-upToDate", 12, At(2026, 1, 10), kAsLeft);
    add("E-dueSoon", 12, At(2025, 3, 20), kAsLeft);
    add("D-overdue", 12, At(2024, 1, 10), kAsLeft);
    add("C-noDueDate", 0, At(2025, 6, 1), kAsLeft);
    add("B-nonConforming", 12, At(2026, 2, 1), kAsFound);
    add("A-neverChecked", 12, QDateTime(), kAsLeft);
    records.now = FixedNow();
}

} // namespace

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
            records.AddTransmitter(QStringLiteral("PT-%1").arg(i, 3, 10, QLatin1Char('0')));
        }
        InstrumentListModel model(*records.db);
        model.Refresh();
        QCOMPARE(model.rowCount(), 256);
        QVERIFY(model.canFetchMore({}));
        // A save is never held up by the list's open read.
        auto busy = records.Open(100);
        RecordKey key = DraftRecords(*busy).OpenDraft(1).key;
        DraftRecords(*busy).Save(key, TechnicianChange{QStringLiteral("A. Roux")});
        model.fetchMore({});
        QCOMPARE(model.rowCount(), 512);
        model.fetchMore({});
        QCOMPARE(model.rowCount(), 600);
        QVERIFY(!model.canFetchMore({}));
        QCOMPARE(model.index(599, 0).data(InstrumentListModel::ValueRole).toString(),
                 QStringLiteral("PT-599"));
    }

    void searchIsBoundAsPlainText_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("tags");
        QTest::newRow("nothing") << QString() << QStringList{"FT-310", "LT_5", "PT-101", "TT-204"};
        QTest::newRow("tagAnyCase") << QStringLiteral("pt-1") << QStringList{"PT-101"};
        QTest::newRow("designationWithoutAccents") << QStringLiteral("temperature") << QStringList{"TT-204"};
        QTest::newRow("designationWithAccents") << QStringLiteral("ÉCHANGEUR") << QStringList{"TT-204"};
        QTest::newRow("percentIsACharacter") << QStringLiteral("%") << QStringList{"FT-310"};
        QTest::newRow("underscoreIsACharacter") << QStringLiteral("_") << QStringList{"LT_5"};
        QTest::newRow("backslashIsACharacter") << QStringLiteral("\\") << QStringList{};
        QTest::newRow("quotesAreCharacters")
            << QStringLiteral("'; DROP TABLE register_instruments; --") << QStringList{};
    }

    void searchIsBoundAsPlainText() {
        QFETCH(QString, typed);
        QFETCH(QStringList, tags);
        TempRecords records;
        AddSearchable(records);
        InstrumentListModel model(*records.db);
        model.SetFilterText(typed);
        QCOMPARE(Column(model, InstrumentListModel::Tag), tags);
        model.SetFilterText(QString());
        QCOMPARE(model.rowCount(), 4);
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
        QCOMPARE(DueDates(model), (QList<QDate>{QDate(), QDate(), QDate(2025, 1, 10), QDate(2026, 3, 20),
                                                QDate(2027, 1, 10), QDate(2027, 2, 1)}));
        model.sort(InstrumentListModel::LastCalibrated, Qt::DescendingOrder);
        QCOMPARE(Column(model, InstrumentListModel::Tag).front(), QStringLiteral("B-nonConforming"));
        model.sort(InstrumentListModel::Tag, Qt::DescendingOrder);
        QCOMPARE(Column(model, InstrumentListModel::Tag).front(), QStringLiteral("F-upToDate"));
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
        text.write(QByteArray("not a database, not at all").repeated(100));
        text.close();
        RecordsDatabase db(path);
        InstrumentListModel model(db);
        QSignalSpy faulted(&model, &InstrumentListModel::Faulted);
        model.sort(InstrumentListModel::Due, Qt::AscendingOrder);
        QCOMPARE(faulted.size(), 1);
        QCOMPARE(
            faulted.front().front().toString(),
            QStringLiteral("Registre indisponible : « %1 » n'est pas une base de données SQLite").arg(path));
        QCOMPARE(model.rowCount(), 0);
        QVERIFY(!model.canFetchMore({}));
    }
};

MIRELON_RECORDS_BOTH_ENGINES_TEST_MAIN(InstrumentListModelTest)
#include "tst_instrument_list_model.moc"
