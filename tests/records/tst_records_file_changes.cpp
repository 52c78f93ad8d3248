// SPDX-License-Identifier: MIT
// A records file that changes under the program while it has it open: moved away, replaced by
// another one, removed. No write ever goes into the file the path no longer names; each is refused
// naming the file, and the writes go through again once the path holds a records file.
#include "RecordsTestMain.h"
#include "RecordsTestSupport.h"

#include <QFileInfo>

using namespace mirelon;
using namespace records_test;

namespace {

// The file and its write-ahead files gone from the path, as `mv` or `rm` leaves it.
void TakeAway(const QString& path, const QString& to = {}) {
    if (!to.isEmpty()) {
        QVERIFY(QFile::rename(path, to));
    } else {
        QVERIFY(QFile::remove(path));
    }
    QFile::remove(path + QStringLiteral("-wal"));
    QFile::remove(path + QStringLiteral("-shm"));
}

QStringList Tags(const QString& path) {
    return Sqlite3(path, QStringLiteral("SELECT tag FROM instruments ORDER BY tag"))
        .out.split(u'\n', Qt::SkipEmptyParts);
}

} // namespace

class RecordsFileChangesTest : public QObject {
    Q_OBJECT

private slots:
    void fileReplacedWhileOpenTakesNoWrite() {
        TempRecords records;
        records.AddTransmitter(QStringLiteral("PT-101"));
        TempRecords other;
        other.AddTransmitter(QStringLiteral("FT-200"));
        other.db.reset();
        records.db->Connection(); // open, as a sheet being typed has it
        QCOMPARE(Sqlite3(records.path, QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)")).exitCode, 0);
        const QString moved = records.folder.filePath(QStringLiteral("ancien.sqlite"));
        TakeAway(records.path, moved);
        QVERIFY(QFile::copy(other.path, records.path));
        const QString text = FaultText([&] { records.AddTransmitter(QStringLiteral("PT-102")); });
        QVERIFY2(text.contains(Quoted(records.path)) &&
                     text.contains(QStringLiteral("n'est plus le fichier ouvert")),
                 qPrintable(text));
        QCOMPARE(Tags(moved), QStringList{QStringLiteral("PT-101")});
        // The path holds a records file: the next write goes into it.
        records.AddTransmitter(QStringLiteral("PT-103"));
        QCOMPARE(Tags(records.path), (QStringList{QStringLiteral("FT-200"), QStringLiteral("PT-103")}));
        QCOMPARE(Tags(moved), QStringList{QStringLiteral("PT-101")});
    }

    void fileRemovedWhileOpenIsNotMadeAnew() {
        TempRecords records;
        records.AddTransmitter(QStringLiteral("PT-101"));
        const QString kept = records.folder.filePath(QStringLiteral("copie.sqlite"));
        records.db->Connection();
        QCOMPARE(Sqlite3(records.path, QStringLiteral(".backup '%1'").arg(kept)).exitCode, 0);
        TakeAway(records.path);
        QVERIFY(FaultText([&] {
                    records.AddTransmitter(QStringLiteral("PT-102"));
                }).contains(QStringLiteral("n'est plus le fichier ouvert")));
        // Tried again with nothing at the path: still refused, and no empty register made there.
        const QString text = FaultText([&] { records.AddTransmitter(QStringLiteral("PT-102")); });
        QVERIFY2(text.contains(QStringLiteral("%1 n'existe plus").arg(Quoted(records.path))),
                 qPrintable(text));
        QVERIFY(!QFileInfo::exists(records.path));
        QVERIFY(QFile::rename(kept, records.path));
        records.AddTransmitter(QStringLiteral("PT-102"));
        QCOMPARE(Tags(records.path), (QStringList{QStringLiteral("PT-101"), QStringLiteral("PT-102")}));
    }

    // Written over in place by another program while open: the next write is refused, and so is every
    // use of the file for the rest of the run, whichever part of the program asks.
    void fileWrittenOverInPlaceIsDamagedForTheRun() {
        TempRecords records;
        records.AddTransmitter(QStringLiteral("PT-101"));
        const ClientRun written =
            RunClient(QStringLiteral("dd"),
                      {QStringLiteral("if=/dev/zero"), QStringLiteral("of=") + records.path,
                       QStringLiteral("bs=4096"), QStringLiteral("count=1"), QStringLiteral("conv=notrunc")});
        QCOMPARE(written.exitCode, 0);
        const QString damaged =
            QStringLiteral("Registre indisponible : %1 est endommagé").arg(Quoted(records.path));
        for (int attempt = 0; attempt < 2; ++attempt) {
            const QString text = FaultText([&] { records.AddTransmitter(QStringLiteral("PT-102")); });
            QVERIFY2(text.startsWith(damaged), qPrintable(text));
        }
        const auto other = records.Open();
        QVERIFY(FaultText([&] { other->Connection(); }).startsWith(damaged));
    }
};

MIRELON_RECORDS_TEST_MAIN(RecordsFileChangesTest)
#include "tst_records_file_changes.moc"
