// SPDX-License-Identifier: MIT
// The program starts and paints its window whatever stands at the settings file's place: a named
// pipe nobody writes to, or a file of more than 1 MiB, is neither waited on nor read.
#include "QtTestMain.h"

#include "RecordsLocation.h"
#include "files/SettingsFile.h"
#include "form/fMain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <sys/stat.h>

class TestSettingsStartup : public QObject {
    Q_OBJECT

private slots:
    // Journal= under [Registre] names the journal every closing of the window is appended to.
    void settingsNameTheJournalOfClosings() {
        QVERIFY(QDir().mkpath(QFileInfo(mirelon::SettingsFilePath()).path()));
        QFile ini(mirelon::SettingsFilePath());
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write("[Registre]\nJournal= /srv/partage/clotures.journal \n");
        ini.close();
        QCOMPARE(mirelon::ClosingJournalLocation(), QStringLiteral("/srv/partage/clotures.journal"));
        const TMain form(QStringLiteral("/nonexistent/registre.sqlite"), mirelon::ClosingJournalLocation());
        QCOMPARE(const_cast<TMain&>(form).Records().Journal(),
                 QStringLiteral("/srv/partage/clotures.journal"));
        QVERIFY(ini.remove());
    }

    void windowPaintsWhateverTheSettingsFileIs_data() {
        QTest::addColumn<bool>("pipe"); // else a file of more than 1 MiB
        QTest::newRow("named pipe") << true;
        QTest::newRow("file over 1 MiB") << false;
    }

    void windowPaintsWhateverTheSettingsFileIs() {
        QFETCH(bool, pipe);
        QTemporaryDir config;
        QVERIFY(QDir(config.path()).mkpath(QStringLiteral("Mirelon")));
        const QString ini = config.filePath(QStringLiteral("Mirelon/Mirelon.ini"));
        if (pipe) {
            QVERIFY(::mkfifo(QFile::encodeName(ini).constData(), 0600) == 0);
        } else {
            QFile file(ini);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("[Registre]\nBase=/nonexistent/registre.sqlite\n");
            file.write(QByteArray(1024 * 1024, ';'));
        }
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
        environment.insert(QStringLiteral("XDG_DATA_HOME"), config.filePath(QStringLiteral("data")));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        environment.insert(QStringLiteral("MIRELON_LAUNCH_NS"), QStringLiteral("0"));
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(MIRELON_STARTUP_PROBE), {});
        const bool ended = program.waitForFinished(60000);
        if (!ended) {
            program.kill();
            program.waitForFinished();
        }
        QVERIFY2(ended, "the program never painted its window");
        QCOMPARE(program.exitCode(), 0);
        QVERIFY(program.readAllStandardOutput().contains("first_paint_ns"));
    }
};

MIRELON_TEST_MAIN(TestSettingsStartup)
#include "tst_settings_startup.moc"
