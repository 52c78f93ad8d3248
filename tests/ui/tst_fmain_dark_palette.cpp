// SPDX-License-Identifier: MIT
// The window under a dark desktop palette: every field keeps the text colour the form gives it, so
// its text stays as readable as under a light desktop.
#include "Contrast.h"
#include "QtTestMain.h"
#include "ShownForm.h"

#include <QPalette>
#include <algorithm>

namespace {

// A dark desktop as the common dark themes have it: light text on dark windows and fields.
QPalette DarkPalette() {
    QPalette dark;
    const QColor window(0x35, 0x35, 0x35);
    const QColor base(0x23, 0x23, 0x23);
    const QColor text(0xee, 0xee, 0xee);
    for (const auto role : {QPalette::Window, QPalette::Button, QPalette::AlternateBase}) {
        dark.setColor(role, window);
    }
    dark.setColor(QPalette::Base, base);
    for (const auto role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::BrightText}) {
        dark.setColor(role, text);
    }
    dark.setColor(QPalette::Light, QColor(0x50, 0x50, 0x50));
    dark.setColor(QPalette::Midlight, QColor(0x45, 0x45, 0x45));
    dark.setColor(QPalette::Mid, QColor(0x2a, 0x2a, 0x2a));
    dark.setColor(QPalette::Dark, QColor(0x20, 0x20, 0x20));
    dark.setColor(QPalette::Shadow, Qt::black);
    return dark;
}

// The text area of a field: its left part, inside the frame and clear of the spin or calculator
// buttons at its right.
QImage TextArea(const ShownForm& f, const char* name) {
    QWidget* field = f.Find(name);
    return field->grab(QRect(2, 2, field->width() / 2, field->height() - 4)).toImage();
}

// The contrast of the text with its fill: the fill is the area's mean colour (the glyphs cover little
// of it, and a skin may fill with a gradient), the text the pixel that stands out most from it.
double TextContrast(const QImage& area) {
    double red = 0;
    double green = 0;
    double blue = 0;
    for (int y = 0; y < area.height(); ++y) {
        for (int x = 0; x < area.width(); ++x) {
            const QColor c = area.pixelColor(x, y);
            red += c.redF();
            green += c.greenF();
            blue += c.blueF();
        }
    }
    const double count = double(area.width()) * area.height();
    const QColor fill = QColor::fromRgbF(float(red / count), float(green / count), float(blue / count));
    double best = 1.0;
    for (int y = 0; y < area.height(); ++y) {
        for (int x = 0; x < area.width(); ++x) {
            best = std::max(best, Contrast(area.pixelColor(x, y), fill));
        }
    }
    return best;
}

} // namespace

class TestDarkPalette : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { desktop_ = QApplication::palette(); }
    void cleanup() { QApplication::setPalette(desktop_); }
    void fieldsKeepTheirTextColour_data();
    void fieldsKeepTheirTextColour();

private:
    QPalette desktop_;
};

void TestDarkPalette::fieldsKeepTheirTextColour_data() {
    QTest::addColumn<QString>("name");
    for (const char* name : {"A", "B", "V", "X", "Y", "R", "Ed_Offset", "Ed_FIN", "Ed_Delta", "sCalcEdit1",
                             "sCalcEdit2", "sCalcEdit3"}) {
        QTest::newRow(name) << QString::fromLatin1(name);
    }
}

void TestDarkPalette::fieldsKeepTheirTextColour() {
    QFETCH(QString, name);
    const QByteArray control = name.toLatin1();
    QImage light;
    {
        ShownForm f;
        light = TextArea(f, control.constData());
    }
    QApplication::setPalette(DarkPalette());
    ShownForm f;
    const QImage dark = TextArea(f, control.constData());
    const double contrast = TextContrast(dark);
    QVERIFY2(contrast >= 4.5, qPrintable(QStringLiteral("contrast %1:1").arg(contrast, 0, 'f', 1)));
    QCOMPARE(dark, light);
}

MIRELON_TEST_MAIN(TestDarkPalette)
#include "tst_fmain_dark_palette.moc"
