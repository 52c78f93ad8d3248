// SPDX-License-Identifier: MIT
// A user at the calibration sheet, for the test that kills the program: opens the sheet on the
// records file it is given, commits a new tag, then types the as-found readings one by one and
// prints "saved <row>" once each is in the file. It then waits to be killed.
#include "ShownForm.h"

#include "access/AccessibleControls.h"
#include "cascade/MirelonApplication.h"
#include "sheetwindow/CalibrationSheetWindow.h"

#include <QLocale>
#include <QStandardPaths>
#include <QTableView>

#include <cstdio>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    mirelon::MirelonApplication app(argc, argv);
    mirelon::InstallAccessibleControls();
    if (argc != 2) {
        std::fprintf(stderr, "usage: sheet_typist RECORDS_FILE\n");
        return 2;
    }
    TMain form(QString::fromLocal8Bit(argv[1]));
    form.show();
    form.ShowCalibrationSheet();
    auto* sheet = form.findChild<mirelon::CalibrationSheetWindow*>();
    QApplication::setActiveWindow(sheet);
    auto* tag = sheet->findChild<QLineEdit*>(QStringLiteral("Ed_Tag"));
    tag->setFocus();
    QTest::keyClicks(tag, QStringLiteral("PT-900"));
    QTest::keyClick(tag, Qt::Key_Return);
    QAbstractItemModel* cells = sheet->findChild<QTableView*>(QStringLiteral("Table"))->model();
    const QStringList readings{QStringLiteral("4.02"), QStringLiteral("8.01"), QStringLiteral("11.98"),
                               QStringLiteral("16.03"), QStringLiteral("19.99")};
    for (int row = 0; row < readings.size(); ++row) {
        cells->setData(cells->index(row, 3), readings[row]);
        if (sheet->HoldsUnsavedTypedText()) {
            std::printf("unsaved %d\n", row);
        } else {
            std::printf("saved %d\n", row);
        }
        std::fflush(stdout);
        QTest::qWait(100);
    }
    for (;;) {
        QTest::qWait(1000);
    }
}
