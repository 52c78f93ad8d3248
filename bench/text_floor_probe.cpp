// SPDX-License-Identifier: MIT
// The text floor of the start-up report: the bare window of the main form's size showing one line
// of text, so the comparison counts the font system's start, which any window that shows text pays.
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(797, 409);
    QLabel text(QStringLiteral("Échelle MINI"), &window);
    text.move(8, 8);
    window.show();
    return QApplication::exec();
}
