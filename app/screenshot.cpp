// Renders the main window offscreen into PNG files, so its look can be checked without a display:
// `mirelon_screenshot OUT.png` in the start-up look, `mirelon_screenshot --menu OUT.png` with its
// window menu open, `mirelon_screenshot --all-skins DIR` once per built-in skin of the default skin
// manager.
#include "BuiltinSkins.h"
#include "TsSkinManager.h"
#include "fMain.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMenu>
#include <QPainter>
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

bool Save(TMain& form, const QString& path) {
    QApplication::processEvents();
    return SaveImage(form.grab().toImage(), path);
}

// The menu is a window of its own, so it is painted over the form's picture where it opened.
bool SaveWithMenu(TMain& form, const QString& path) {
    auto* menu = form.findChild<QMenu*>(QStringLiteral("WindowMenu"));
    menu->popup(form.mapToGlobal(QPoint(form.width() / 2, form.height() / 3)));
    QApplication::processEvents();
    QImage image = form.grab().toImage();
    QPainter painter(&image);
    painter.drawPixmap(form.mapFromGlobal(menu->pos()), menu->grab());
    painter.end();
    menu->hide();
    return SaveImage(image, path);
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
    const bool allSkins = args.size() == 3 && args.at(1) == QStringLiteral("--all-skins");
    const bool withMenu = args.size() == 3 && args.at(1) == QStringLiteral("--menu");
    if (args.size() != 2 && !allSkins && !withMenu) {
        std::fputs("usage: mirelon_screenshot OUT.png | mirelon_screenshot --menu OUT.png | "
                   "mirelon_screenshot --all-skins DIR\n",
                   stderr);
        return 2;
    }
    TMain form;
    form.show();
    if (withMenu) {
        return SaveWithMenu(form, args.at(2)) ? 0 : 1;
    }
    if (!allSkins) {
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
