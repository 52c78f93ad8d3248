// SPDX-License-Identifier: MIT
// Renders the main window offscreen into PNG files, so its look can be checked without a display:
// `mirelon_screenshot OUT.png` in the start-up look, `mirelon_screenshot --menu OUT.png` with its
// window menu open, `mirelon_screenshot --calibration-sheet OUT.png` the calibration sheet of a
// 4-20 mA to 0-250 bar loop, filled in, `mirelon_screenshot --sensors OUT.png` the temperature sensor
// window on a type K reading, `mirelon_screenshot --all-skins DIR` once per built-in skin of the
// default skin manager.
#include "fields/TAbNumEdit.h"
#include "form/fMain.h"
#include "menu/WindowMenu.h"
#include "sensorwindow/SensorWindow.h"
#include "sheetwindow/CalibrationSheetWindow.h"
#include "skins/BuiltinSkins.h"
#include "skins/TsSkinManager.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QTableView>
#include <cstdio>

namespace {

bool SaveImage(const QImage& image, const QString& path) {
    if (image.save(path)) {
        std::printf("%s\n", qPrintable(path));
        return true;
    }
    std::fprintf(stderr, "mirelon_screenshot: cannot write %s\n", qPrintable(path));
    return false;
}

bool Save(QWidget& window, const QString& path) {
    QApplication::processEvents();
    return SaveImage(window.grab().toImage(), path);
}

// The menu is a window of its own, so it is painted over the form's picture where it opened.
bool SaveWithMenu(TMain& form, const QString& path) {
    QMenu* menu = form.findChild<mirelon::WindowMenu*>()->Popup(
        form.mapToGlobal(QPoint(form.width() / 2, form.height() / 3)));
    QApplication::processEvents();
    QImage image = form.grab().toImage();
    QPainter painter(&image);
    painter.drawPixmap(form.mapFromGlobal(menu->pos()), menu->grab());
    painter.end();
    menu->hide();
    return SaveImage(image, path);
}

// Writes the scales into the main window as its fields would take them, then fills the sheet's
// cells as a technician would: one reading out of tolerance before adjustment, all within after.
bool SaveFilledSheet(TMain& form, const QString& path) {
    for (const auto& [field, value] : {std::pair{"B", 20.0}, {"A", 4.0}, {"Y", 250.0}}) {
        form.findChild<mirelon::TAbNumEdit*>(QString::fromLatin1(field))->Model().SetValue(value);
    }
    form.ShowCalibrationSheet();
    auto* sheet = form.findChild<mirelon::CalibrationSheetWindow*>();
    sheet->findChild<QLineEdit*>(QStringLiteral("Ed_Tag"))->setText(QStringLiteral("PT-101"));
    QAbstractItemModel* cells = sheet->findChild<QTableView*>(QStringLiteral("Table"))->model();
    const char* const readings[][2] = {
        {"0.3", "0.1"}, {"62", "62.6"}, {"126", "124.9"}, {"187.5", "187.25"}, {"251.5", "250.2"}};
    for (int row = 0; row < 5; ++row) {
        cells->setData(cells->index(row, 3), QString::fromLatin1(readings[row][0]));
        cells->setData(cells->index(row, 5), QString::fromLatin1(readings[row][1]));
    }
    return Save(*sheet, path);
}

// A type K thermocouple reading 4.096 mV with its reference junction at 25 °C, typed as a user would.
bool SaveSensorWindow(TMain& form, const QString& path) {
    form.ShowSensorWindow();
    auto* window = form.findChild<mirelon::SensorWindow*>();
    window->findChild<QComboBox*>(QStringLiteral("CB_Sensor"))
        ->setCurrentText(QStringLiteral("Thermocouple K"));
    for (const auto& [field, text] : {std::pair{"Ed_ColdJunction", "25"}, {"Ed_Signal", "4.096"}}) {
        auto* edit = window->findChild<QLineEdit*>(QString::fromLatin1(field));
        edit->selectAll();
        edit->insert(QString::fromLatin1(text)); // raises textEdited, as typing does
    }
    return Save(*window, path);
}

QString FileNameOf(QString skin) {
    skin.remove(QStringLiteral(" (internal)"));
    return QStringLiteral("mirelon-%1.png").arg(skin.replace(QLatin1Char(' '), QLatin1Char('-')).toLower());
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    const QString mode = args.size() == 3 ? args.at(1) : QString();
    const bool known = mode == QStringLiteral("--all-skins") || mode == QStringLiteral("--menu") ||
                       mode == QStringLiteral("--calibration-sheet") || mode == QStringLiteral("--sensors");
    if (args.size() != 2 && !known) {
        std::fputs("usage: mirelon_screenshot OUT.png | mirelon_screenshot --menu OUT.png | "
                   "mirelon_screenshot --calibration-sheet OUT.png | mirelon_screenshot --sensors OUT.png | "
                   "mirelon_screenshot --all-skins DIR\n",
                   stderr);
        return 2;
    }
    TMain form;
    form.show();
    if (mode == QStringLiteral("--menu")) {
        return SaveWithMenu(form, args.at(2)) ? 0 : 1;
    }
    if (mode == QStringLiteral("--calibration-sheet")) {
        return SaveFilledSheet(form, args.at(2)) ? 0 : 1;
    }
    if (mode == QStringLiteral("--sensors")) {
        return SaveSensorWindow(form, args.at(2)) ? 0 : 1;
    }
    if (args.size() == 2) {
        return Save(form, args.at(1)) ? 0 : 1;
    }
    const QDir folder(args.at(2));
    for (const QString& skin : mirelon::BuiltinSkinNames()) {
        mirelon::TsSkinManager::DefaultManager()->SetSkinName(skin);
        if (!Save(form, folder.filePath(FileNameOf(skin)))) {
            return 1;
        }
    }
    return 0;
}
