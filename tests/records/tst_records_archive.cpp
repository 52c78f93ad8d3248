// SPDX-License-Identifier: MIT
// A records file archived on a medium nothing may write (here a read-only bind mount, which even the
// superuser cannot write through): its chain is checked, its history read and its certificates
// printed, and the sheet's opening says it is read-only. Skipped where the test cannot mount.
#include "RecordsTestMain.h"
#include "RecordsTestSupport.h"

#include "checks/ChainVerification.h"
#include "checks/RecordHistory.h"

#include <QDir>

using namespace mirelon;
using namespace records_test;

namespace {

// `folder` seen again, read-only, at `mountPoint`, for as long as it lives.
class ReadOnlyView {
public:
    ReadOnlyView(const QString& folder, const QString& mountPoint) : mountPoint_(mountPoint) {
        mounted_ =
            RunClient(QStringLiteral("mount"), {QStringLiteral("--bind"), folder, mountPoint}).exitCode == 0;
        readOnly_ =
            mounted_ && RunClient(QStringLiteral("mount"),
                                  {QStringLiteral("-o"), QStringLiteral("remount,bind,ro"), mountPoint})
                                .exitCode == 0;
    }
    ~ReadOnlyView() {
        if (mounted_) {
            RunClient(QStringLiteral("umount"), {mountPoint_});
        }
    }
    ReadOnlyView(const ReadOnlyView&) = delete;
    ReadOnlyView& operator=(const ReadOnlyView&) = delete;
    bool ReadOnly() const { return readOnly_; }

private:
    QString mountPoint_;
    bool mounted_ = false;
    bool readOnly_ = false;
};

} // namespace

class RecordsArchiveTest : public QObject {
    Q_OBJECT

private slots:
    void archivedFileIsReadNeverWritten() {
        qint64 closed = 0;
        TempRecords records;
        const Instrument instrument = records.AddTransmitter();
        closed = records.CloseCheck(instrument.id);
        records.db.reset();
        QTemporaryDir mountPoint;
        const ReadOnlyView view(records.folder.path(), mountPoint.path());
        if (!view.ReadOnly()) {
            QSKIP("a read-only bind mount needs the right to mount");
        }
        const QString archived = mountPoint.filePath(QStringLiteral("registre.sqlite"));
        const QByteArray before = Checksum(archived);

        const ChainCheck check = CheckRecordsFile(archived);
        QVERIFY(check.faults.empty());
        QCOMPARE(check.lastDigest.size(), 64);
        RecordsDatabase program(archived, RecordsOptions{});
        QCOMPARE(RecordHistory(program).Load(closed).reportNumber, QStringLiteral("2026-0001"));
        QVERIFY(!NotGenuine(program.ReadConnection(), closed));
        const QString refused = FaultText([&] { program.Connection(); });
        QVERIFY2(refused.contains(QStringLiteral("est en lecture seule")), qPrintable(refused));
        QCOMPARE(Checksum(archived), before);
        QVERIFY(!QFileInfo::exists(archived + QStringLiteral("-shm")));
    }
};

MIRELON_RECORDS_TEST_MAIN(RecordsArchiveTest)
#include "tst_records_archive.moc"
