// SPDX-License-Identifier: MIT
// Mirelon's entry point: the command line, the application object, the main form, the event loop.
// Every failure ends in the error box; the exit code is 0 but for an argument nobody knows (2) and
// for a conversion of the command line whose value failed, a check of the records that found a
// fault, a certificate that could not be exported, an output that could not be written or a window
// with no display to show it on (1).
#include "CommandLine.h"
#include "DisplayCheck.h"
#include "QtFrenchTexts.h"
#include "RecordsLocation.h"
#include "WindowIcon.h"
#include "access/AccessibleControls.h"
#include "cascade/CascadeGuard.h"
#include "cascade/MirelonApplication.h"
#include "form/fMain.h"
#include "version/MirelonVersion.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (const auto code = mirelon::AnswerInformationRequest(argc, argv)) {
        return *code;
    }
    if (const auto code = mirelon::AnswerConversionRequest(argc, argv)) {
        return *code;
    }
    if (const auto code = mirelon::AnswerVerificationRequest(argc, argv)) {
        return *code;
    }
    if (const auto code = mirelon::AnswerExportRequest(argc, argv)) {
        return *code;
    }
    if (const auto code = mirelon::AnswerTrailRequest(argc, argv)) {
        return *code;
    }
    if (!mirelon::DisplayAvailable()) {
        std::fputs("mirelon : aucun affichage trouvé ; lancez Mirelon sur un bureau, ou sous un affichage "
                   "virtuel : xvfb-run mirelon\n",
                   stderr);
        return 1;
    }
    mirelon::MirelonApplication app(argc, argv);
    if (const auto code = mirelon::RejectUnknownArguments(QApplication::arguments())) {
        return *code;
    }
    mirelon::InstallQtFrenchTexts();
    mirelon::InstallAccessibleControls();
    QApplication::setApplicationName(QString::fromUtf8(mirelon::kApplicationTitle));
    QApplication::setApplicationVersion(QStringLiteral(MIRELON_FILE_VERSION));
    QApplication::setOrganizationName(QStringLiteral("Torvane Automation"));
    QApplication::setWindowIcon(mirelon::WindowIcon());
    QApplication::setDesktopFileName(QStringLiteral("org.torvane.Mirelon"));
    const QString recordsPath = mirelon::RecordsLocation(QApplication::arguments());
    const QString journal = mirelon::ClosingJournalLocation();
    mirelon::RunGuarded([&recordsPath, &journal] {
        TMain Main(recordsPath, journal);
        Main.show();
        QApplication::exec();
    });
    return 0;
}
