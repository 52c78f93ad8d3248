// SPDX-License-Identifier: MIT
// Killing the program with SIGKILL loses nothing the calibration sheet saved: a program typing
// into the sheet is killed right after its third saved reading, and the sqlite3 client then finds
// those three readings in the file.
#include "QtTestMain.h"

#include "PinnedLocale.h"
#include "RecordsTestSupport.h"

#include <QProcess>

class TestSheetKilled : public QObject {
    Q_OBJECT

private slots:
    void readingsSavedBeforeAKillAreInTheFile();
};

void TestSheetKilled::readingsSavedBeforeAKillAreInTheFile() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("registre.sqlite"));
    QProcess typist;
    PinLocale(typist);
    typist.start(QStringLiteral(SHEET_TYPIST), {path});
    QVERIFY(typist.waitForStarted());
    QStringList lines;
    while (lines.size() < 3 && typist.waitForReadyRead(30000)) {
        while (typist.canReadLine() && lines.size() < 3) {
            lines << QString::fromUtf8(typist.readLine()).trimmed();
        }
    }
    typist.kill(); // SIGKILL
    QVERIFY(typist.waitForFinished());
    QCOMPARE(lines,
             QStringList({QStringLiteral("saved 0"), QStringLiteral("saved 1"), QStringLiteral("saved 2")}));
    const records_test::ClientRun read = records_test::Sqlite3(
        path, QStringLiteral("SELECT tag, set_point_percent, reading_text FROM calibration_points "
                             "WHERE phase = 'as_found' AND set_point_percent <= 50"));
    QCOMPARE(read.exitCode, 0);
    QCOMPARE(read.out, QStringLiteral("PT-900|0.0|4.02\nPT-900|25.0|8.01\nPT-900|50.0|11.98\n"));
}

MIRELON_TEST_MAIN(TestSheetKilled)
#include "tst_sheet_killed.moc"
