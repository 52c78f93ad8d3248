// SPDX-License-Identifier: MIT
// The switch driven by real mouse presses, releases and double clicks.
#include "FieldWindow.h"
#include "QtTestMain.h"
#include "fields/TAbToggleSwitch.h"

using namespace mirelon;

namespace {

// A loaded 81 x 29 switch, as on the form, counting its clicks.
struct SwitchWindow : FieldWindow<TAbToggleSwitch> {
    int clicks = 0;
    SwitchWindow() {
        control->setFixedSize(81, 29);
        control->SetOnClick([this] { ++clicks; });
        control->EndLoading();
    }
    QPoint At(int x) const { return {x, control->height() / 2}; }
};

} // namespace

class TestToggleSwitch : public QObject {
    Q_OBJECT
private slots:
    void reactsToMouse_data();
    void reactsToMouse();
    void paintsColouredHalf();
    void loadingAndOtherButtonsRaiseNothing();
};

void TestToggleSwitch::reactsToMouse_data() {
    QTest::addColumn<bool>("checkedBefore");
    QTest::addColumn<int>("x");
    QTest::addColumn<QString>("gesture");
    QTest::addColumn<bool>("checkedAfter");
    QTest::addColumn<int>("clicks");

    QTest::newRow("off, coloured half") << false << 10 << "click" << true << 1;
    QTest::newRow("off, button half") << false << 60 << "click" << false << 1;
    QTest::newRow("off, middle column") << false << 40 << "click" << false << 1;
    QTest::newRow("off, last coloured column") << false << 39 << "click" << true << 1;
    QTest::newRow("on, coloured half") << true << 60 << "click" << false << 1;
    QTest::newRow("on, button half") << true << 10 << "click" << true << 1;
    QTest::newRow("on, middle column") << true << 40 << "click" << true << 1;
    QTest::newRow("released outside") << false << 10 << "release outside" << true << 0;
    QTest::newRow("double click, coloured half") << false << 10 << "double click" << true << 1;
    QTest::newRow("double click, button half") << false << 60 << "double click" << false << 1;
}

void TestToggleSwitch::reactsToMouse() {
    QFETCH(bool, checkedBefore);
    QFETCH(int, x);
    QFETCH(QString, gesture);
    SwitchWindow w;
    w.control->setChecked(checkedBefore);
    w.other->setFocus();
    if (gesture == QLatin1String("click")) {
        QTest::mouseClick(w.control, Qt::LeftButton, {}, w.At(x));
    } else if (gesture == QLatin1String("release outside")) {
        QTest::mousePress(w.control, Qt::LeftButton, {}, w.At(x));
        QTest::mouseRelease(w.control, Qt::LeftButton, {}, QPoint(x, -10));
    } else {
        // A widget sees a double click as press, release, double-click (the second press), release.
        QTest::mouseClick(w.control, Qt::LeftButton, {}, w.At(x));
        QTest::mouseDClick(w.control, Qt::LeftButton, {}, w.At(x));
        QTest::mouseRelease(w.control, Qt::LeftButton, {}, w.At(x));
    }
    QTEST(w.control->checked(), "checkedAfter");
    QTEST(w.clicks, "clicks");
    QCOMPARE(QApplication::focusWidget(), w.other); // the switch never takes the focus
}

void TestToggleSwitch::paintsColouredHalf() {
    SwitchWindow w;
    const QImage off = w.control->grab().toImage();
    QCOMPARE(off.pixelColor(10, 5), QColor(Qt::red));
    QVERIFY(off.pixelColor(70, 5) != QColor(Qt::red));
    w.control->setChecked(true);
    const QImage on = w.control->grab().toImage();
    QCOMPARE(on.pixelColor(70, 5), QColor(Qt::green));
    QVERIFY(on.pixelColor(10, 5) != QColor(Qt::green));
}

void TestToggleSwitch::loadingAndOtherButtonsRaiseNothing() {
    FieldWindow<TAbToggleSwitch> w;
    int clicks = 0;
    w.control->SetOnClick([&] { ++clicks; });
    QTest::mouseClick(w.control, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(clicks, 0);
    QVERIFY(w.control->checked());
    w.control->EndLoading();
    QTest::mouseClick(w.control, Qt::RightButton, {}, QPoint(w.control->width() - 5, 5));
    QCOMPARE(clicks, 0);
    QVERIFY(w.control->checked());
}

MIRELON_TEST_MAIN(TestToggleSwitch)
#include "tst_toggleswitch.moc"
