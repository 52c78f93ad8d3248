// SPDX-License-Identifier: MIT
// The window's first frame under each built-in skin, pixel for pixel against a stored picture, so
// that work on start-up speed never changes what the user sees. MIRELON_WRITE_FIRST_FRAMES=1 writes
// the pictures anew (offscreen, with the fonts the bootstrap installs) after an intended change.
#include "QtTestMain.h"

#include "form/fMain.h"
#include "skins/BuiltinSkins.h"
#include "skins/TsSkinManager.h"

#include <QDir>
#include <QImage>

namespace {

QString PicturePath(QString skin) {
    skin.remove(QStringLiteral(" (internal)"));
    return QDir(QStringLiteral(MIRELON_FIRST_FRAMES))
        .filePath(skin.replace(QLatin1Char(' '), QLatin1Char('-')).toLower() + QStringLiteral(".png"));
}

} // namespace

class TestFirstFrame : public QObject {
    Q_OBJECT

private slots:
    void firstFrameIsUnchanged_data();
    void firstFrameIsUnchanged();
};

void TestFirstFrame::firstFrameIsUnchanged_data() {
    QTest::addColumn<QString>("skin");
    for (const QString& skin : mirelon::BuiltinSkinNames()) {
        QTest::newRow(qPrintable(skin)) << skin;
    }
}

void TestFirstFrame::firstFrameIsUnchanged() {
    QFETCH(QString, skin);
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
        QSKIP("the stored pictures are offscreen renderings");
    }
    TMain form;
    mirelon::TsSkinManager::DefaultManager()->SetSkinName(skin);
    form.show();
    QCoreApplication::processEvents();
    const QImage frame = form.grab().toImage().convertToFormat(QImage::Format_RGB32);
    if (qEnvironmentVariableIntValue("MIRELON_WRITE_FIRST_FRAMES") == 1) {
        QVERIFY(frame.save(PicturePath(skin)));
        return;
    }
    const QImage stored = QImage(PicturePath(skin)).convertToFormat(QImage::Format_RGB32);
    QVERIFY2(!stored.isNull(), qPrintable(PicturePath(skin)));
    QCOMPARE(frame.size(), stored.size());
    int differing = 0;
    QPoint first;
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x) {
            if (frame.pixel(x, y) != stored.pixel(x, y) && differing++ == 0) {
                first = QPoint(x, y);
            }
        }
    }
    QVERIFY2(differing == 0, qPrintable(QStringLiteral("%1 pixels differ, the first at (%2,%3)")
                                            .arg(differing)
                                            .arg(first.x())
                                            .arg(first.y())));
}

MIRELON_TEST_MAIN(TestFirstFrame)
#include "tst_first_frame.moc"
