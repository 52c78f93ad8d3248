// SPDX-License-Identifier: MIT
// The window icon is built from raw pixels made at build time; it must show the installed PNG
// icons exactly, in both sizes.
#include "QtTestMain.h"
#include "WindowIcon.h"

#include <QImage>
#include <QPixmap>

class TestWindowIcon : public QObject {
    Q_OBJECT

private slots:
    void showsThePngPixels_data();
    void showsThePngPixels();
};

void TestWindowIcon::showsThePngPixels_data() {
    QTest::addColumn<int>("side");
    QTest::newRow("32") << 32;
    QTest::newRow("256") << 256;
}

void TestWindowIcon::showsThePngPixels() {
    QFETCH(int, side);
    const QIcon icon = mirelon::WindowIcon();
    QVERIFY(icon.availableSizes().contains(QSize(side, side)));
    const QImage png = QImage(QStringLiteral(MIRELON_RESOURCES "/mirelon-%1.png").arg(side))
                           .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QVERIFY(!png.isNull());
    QCOMPARE(icon.pixmap(side).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied), png);
}

MIRELON_TEST_MAIN(TestWindowIcon)
#include "tst_window_icon.moc"
