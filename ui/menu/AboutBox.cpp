// SPDX-License-Identifier: MIT
#include "menu/AboutBox.h"

#include "cascade/CascadeGuard.h"
#include "version/MirelonVersion.h"

#include <QApplication>
#include <QMessageBox>

namespace mirelon {

void ShowAboutBox(QWidget* parent) {
    QMessageBox box(parent);
    box.setWindowTitle(QStringLiteral("À propos de Mirelon"));
    box.setIconPixmap(QApplication::windowIcon().pixmap(64, 64));
    box.setTextFormat(Qt::PlainText);
    box.setText(QStringLiteral("%1\nVersion de fichier %2\nTorvane Automation\n\n"
                               "Mirelon convertit une valeur entre deux échelles linéaires, "
                               "par exemple un signal 4 … 20 mA en grandeur physique.\n\n"
                               "Licence MIT")
                    .arg(QString::fromUtf8(kApplicationTitle), QStringLiteral(MIRELON_FILE_VERSION)));
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

} // namespace mirelon
