// Mirelon's entry point: the application object, the main form, the event loop. Every failure ends
// in the error box and the exit code is always 0.
#include "AccessibleControls.h"
#include "CascadeGuard.h"
#include "DisplayCheck.h"
#include "MirelonApplication.h"
#include "fMain.h"

#include <QIcon>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (!mirelon::DisplayAvailable()) {
        std::fputs(
            "mirelon: no display found; run it on a desktop, or under a virtual one: xvfb-run mirelon\n",
            stderr);
        return 0;
    }
    mirelon::MirelonApplication app(argc, argv);
    mirelon::InstallAccessibleControls();
    QApplication::setApplicationName(QString::fromUtf8(mirelon::kApplicationTitle));
    QApplication::setApplicationVersion(QStringLiteral(MIRELON_FILE_VERSION));
    QApplication::setOrganizationName(QStringLiteral("Torvane Automation"));
    QIcon icon(QStringLiteral(":/icons/mirelon-32.png"));
    icon.addFile(QStringLiteral(":/icons/mirelon-256.png"));
    QApplication::setWindowIcon(icon);
    QApplication::setDesktopFileName(QStringLiteral("org.torvane.Mirelon"));
    mirelon::RunGuarded([] {
        TMain Main;
        Main.show();
        QApplication::exec();
    });
    return 0;
}
