// SPDX-License-Identifier: MIT
// Saves that meet a fault: another program's write holding the file (waited for up to the busy
// timeout, then refused) and a full disk. Each refused save leaves nothing half written and its key
// as it was, so that the same save goes through once the fault is gone.
#include "RecordsTestMain.h"
#include "RecordsTestSupport.h"

#include "database/RecordsFault.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QSqlQuery>

#include <functional>

using namespace mirelon;
using namespace records_test;

namespace {

const SetPoint kZero{0, false};

RecordsFault FaultOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const RecordsFault& fault) {
        return fault;
    }
    return RecordsFault(RecordsFault::Kind::Refused, QStringLiteral("no fault"));
}

// The sqlite3 client holding the write lock of the file from BEGIN IMMEDIATE on.
class LockHolder {
public:
    LockHolder(const QString& path, const QString& afterLock) : marker_(path + QStringLiteral(".locked")) {
        PinLocale(client_);
        client_.start(QStringLiteral("sqlite3"), {path});
        client_.waitForStarted();
        client_.write(
            QStringLiteral("BEGIN IMMEDIATE;\n.shell touch '%1'\n%2").arg(marker_, afterLock).toUtf8());
        client_.waitForBytesWritten();
    }
    ~LockHolder() {
        client_.closeWriteChannel();
        client_.waitForFinished(10000);
    }

    bool WaitForLock() const {
        QElapsedTimer waited;
        waited.start();
        while (!QFileInfo::exists(marker_) && waited.elapsed() < 10000) {
            QTest::qSleep(10);
        }
        return QFileInfo::exists(marker_);
    }
    void Release() {
        client_.write("COMMIT;\n.quit\n");
        client_.waitForBytesWritten();
        client_.closeWriteChannel();
        client_.waitForFinished(10000);
    }

private:
    QString marker_;
    QProcess client_;
};

QString FoundText(TempRecords& records, qint64 instrumentId) {
    return DraftRecords(*records.db).OpenDraft(instrumentId).points.front().asFoundText;
}

} // namespace

class RecordsFaultsTest : public QObject {
    Q_OBJECT

private slots:
    void saveWaitsForAnotherProgramsWrite() {
        TempRecords records(5000);
        const Instrument instrument = records.AddTransmitter();
        RecordKey key = DraftRecords(*records.db).OpenDraft(instrument.id).key;
        LockHolder other(records.path, QStringLiteral(".shell sleep 0.3\nCOMMIT;\n"));
        QVERIFY(other.WaitForLock());
        QElapsedTimer waited;
        waited.start();
        DraftRecords(*records.db).Save(key, ReadingChange{kZero, Phase::Before, QStringLiteral("0.3")});
        QVERIFY2(waited.elapsed() >= 100, "the save should have waited for the lock");
        QCOMPARE(FoundText(records, instrument.id), QStringLiteral("0.3"));
    }

    void saveRefusedPastTheBusyTimeoutGoesThroughLater() {
        TempRecords records(150);
        const Instrument instrument = records.AddTransmitter();
        RecordKey key = DraftRecords(*records.db).OpenDraft(instrument.id).key;
        const RecordKey before = key;
        LockHolder other(records.path, QString());
        QVERIFY(other.WaitForLock());
        const ReadingChange typed{kZero, Phase::Before, QStringLiteral("0.3")};
        const RecordsFault busy = FaultOf([&] { DraftRecords(*records.db).Save(key, typed); });
        QCOMPARE(busy.FaultKind(), RecordsFault::Kind::Unavailable);
        QCOMPARE(busy.Text(),
                 QStringLiteral("Registre indisponible : « %1 » est occupé par un autre programme")
                     .arg(records.path));
        QCOMPARE(key.version, before.version);
        other.Release();
        DraftRecords(*records.db).Save(key, typed);
        QCOMPARE(FoundText(records, instrument.id), QStringLiteral("0.3"));
    }

    void fullDiskRefusesTheSaveUntilThereIsRoom() {
        TempRecords records;
        const Instrument instrument = records.AddTransmitter();
        RecordKey key = DraftRecords(*records.db).OpenDraft(instrument.id).key;
        const RecordKey before = key;
        // The file may not grow by a page: as a full disk, to SQLite.
        QSqlQuery limit(records.db->Connection());
        QVERIFY(limit.exec(QStringLiteral("PRAGMA page_count")) && limit.next());
        const int pages = limit.value(0).toInt();
        QVERIFY(limit.exec(QStringLiteral("PRAGMA max_page_count = %1").arg(pages)));
        const ReadingChange typed{kZero, Phase::Before, QString(100000, u'7')};
        const RecordsFault full = FaultOf([&] { DraftRecords(*records.db).Save(key, typed); });
        QCOMPARE(full.Text(),
                 QStringLiteral("Registre indisponible : le disque de « %1 » est plein").arg(records.path));
        QCOMPARE(key.version, before.version);
        QCOMPARE(FoundText(records, instrument.id), QString());
        QVERIFY(limit.exec(QStringLiteral("PRAGMA max_page_count = %1").arg(pages * 100)));
        DraftRecords(*records.db).Save(key, typed);
        QCOMPARE(FoundText(records, instrument.id), typed.text);
    }
};

MIRELON_RECORDS_TEST_MAIN(RecordsFaultsTest)
#include "tst_records_faults.moc"
