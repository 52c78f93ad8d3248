// SPDX-License-Identifier: MIT
// The desktop entry names the window class the program's windows carry, so that a dock ties the
// running window to its launcher: on X11 that class is the application name the program sets.
#include "QtTestMain.h"
#include "cascade/CascadeGuard.h"

#include <QFile>

class TestDesktopEntry : public QObject {
    Q_OBJECT

private slots:
    void startupWindowClassIsTheApplicationName();
};

void TestDesktopEntry::startupWindowClassIsTheApplicationName() {
    QFile entry(QStringLiteral(MIRELON_DESKTOP_ENTRY));
    QVERIFY(entry.open(QIODevice::ReadOnly | QIODevice::Text));
    QStringList classes;
    while (!entry.atEnd()) {
        const QString line = QString::fromUtf8(entry.readLine()).trimmed();
        if (line.startsWith(QStringLiteral("StartupWMClass="))) {
            classes << line.section(QLatin1Char('='), 1);
        }
    }
    QCOMPARE(classes, QStringList{QString::fromUtf8(mirelon::kApplicationTitle)});
}

MIRELON_TEST_MAIN(TestDesktopEntry)
#include "tst_desktop_entry.moc"
