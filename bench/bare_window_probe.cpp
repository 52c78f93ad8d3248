// SPDX-License-Identifier: MIT
// The yardstick for the start-up report: a plain Qt window of the main form's size, ended right
// after its first paint by the same watch as mirelon_startup_probe.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(797, 409);
    window.show();
    return QApplication::exec();
}
