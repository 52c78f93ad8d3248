// Renders the main window offscreen into a PNG, so its look can be checked without a display.
#include "fMain.h"

#include <QApplication>
#include <QImage>
#include <cstdio>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    if (args.size() != 2) {
        std::fputs("usage: mirelon_screenshot OUTPUT.png\n", stderr);
        return 2;
    }
    TMain form;
    form.show();
    QApplication::processEvents();
    if (!form.grab().toImage().save(args.at(1))) {
        std::fprintf(stderr, "mirelon_screenshot: cannot write %s\n", qPrintable(args.at(1)));
        return 1;
    }
    return 0;
}
