// SPDX-License-Identifier: MIT
// The input slider inside the window: every move converts the new input value and moves the chart's
// cursor; scale edits and the resolution choice change the range and the step, never the value.
#include "QtTestMain.h"
#include "ShownForm.h"

#include "chart/TChart.h"
#include "fields/TsRadioGroup.h"
#include "slider/TAbHSlider.h"

#include <QRadioButton>
#include <QWheelEvent>

namespace {

struct SliderForm : ShownForm {
    mirelon::TAbHSlider* slider = Find<mirelon::TAbHSlider>("Slider");

    void Press(Qt::Key key, int times = 1) const {
        for (int i = 0; i < times; ++i) {
            QTest::keyClick(slider, key);
        }
    }
    void ChooseResolution(int index) const {
        QRadioButton* item = Find<mirelon::TsRadioGroup>("RG_Resolution")->Button(index);
        QTest::mouseClick(item, Qt::LeftButton, {}, QPoint(6, item->height() / 2));
    }
    // After a scale edit the keyboard goes back to the slider, as a click on it would do.
    void FocusSlider() const { slider->setFocus(Qt::MouseFocusReason); }
};

} // namespace

class TestMainSlider : public QObject {
    Q_OBJECT

private slots:
    void keysMoveTheInputValue_data();
    void keysMoveTheInputValue();
    void moveConvertsAndMovesTheCursor();
    void raisedInputMinimumLeavesTheValue();
    void loweredInputMaximumLeavesTheValue();
    void inputMinimumBackToZeroStartsAtOneMillionth();
    void resolutionChangesTheNextStep_data();
    void resolutionChangesTheNextStep();
    void finestRightEnd();
    void clickingTheSelectedResolutionOnlyTakesTheFocus();
    void arrowInTheResolutionGroupHandsTheKeysToTheSlider_data();
    void arrowInTheResolutionGroupHandsTheKeysToTheSlider();
    void wheelMovesOneStepPerNotch();
};

void TestMainSlider::keysMoveTheInputValue_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<double>("value");
    QTest::newRow("Right") << int(Qt::Key_Right) << "0.1" << static_cast<double>(0.1f);
    QTest::newRow("End") << int(Qt::Key_End) << "100" << 100.0;
    QTest::newRow("Page Up") << int(Qt::Key_PageUp) << "1" << 1.0;
    QTest::newRow("Left at the left end") << int(Qt::Key_Left) << "0" << 0.0;
}

void TestMainSlider::keysMoveTheInputValue() {
    QFETCH(int, key);
    QFETCH(QString, shown);
    QFETCH(double, value);
    SliderForm f;
    f.Press(Qt::Key(key));
    QCOMPARE(f.Text("V"), shown);
    QCOMPARE(f.Value("V"), value);
    f.Press(Qt::Key_Home);
    QCOMPARE(f.Text("V"), QStringLiteral("0"));
}

void TestMainSlider::moveConvertsAndMovesTheCursor() {
    SliderForm f;
    f.TypeInto("Y", "20");
    f.TypeInto("X", "4");
    f.FocusSlider();
    f.Press(Qt::Key_PageUp, 25);
    QCOMPARE(f.Text("V"), QStringLiteral("25"));
    QCOMPARE(f.Text("R"), QStringLiteral("8"));
    QCOMPARE(f.Text("Ed_FIN"), QStringLiteral("8"));
    QCOMPARE(f.Text("Ed_Delta"), QStringLiteral("16"));
    QCOMPARE(f.Find<mirelon::TChart>("Chart1")->CursorTool().XValue(), 25.0);
}

void TestMainSlider::raisedInputMinimumLeavesTheValue() {
    SliderForm f;
    f.TypeInto("A", "10");
    QCOMPARE(f.Value("V"), 0.0);
    QCOMPARE(f.Text("R"), QStringLiteral("-11.1111"));
    QCOMPARE(f.slider->Digit(), -111);
    f.FocusSlider();
    f.Press(Qt::Key_Right);
    QCOMPARE(f.Value("V"), 10.0);
    QCOMPARE(f.Text("R"), QStringLiteral("0"));
}

void TestMainSlider::loweredInputMaximumLeavesTheValue() {
    SliderForm f;
    f.Press(Qt::Key_End);
    f.TypeInto("B", "90");
    QCOMPARE(f.Value("V"), 100.0);
    QCOMPARE(f.slider->Digit(), 1111);
    f.FocusSlider();
    f.Press(Qt::Key_Left);
    QCOMPARE(f.Value("V"), 90.0);
    QCOMPARE(f.Text("R"), QStringLiteral("100"));
}

void TestMainSlider::inputMinimumBackToZeroStartsAtOneMillionth() {
    SliderForm f;
    f.TypeInto("A", "-1");
    f.TypeInto("B", "0.001");
    f.TypeInto("A", "0");
    f.FocusSlider();
    f.Press(Qt::Key_Right);
    f.Press(Qt::Key_Home);
    QCOMPARE(f.Value("V"), static_cast<double>(0.000001f));
    QCOMPARE(f.Text("V"), QStringLiteral("0"));
    QCOMPARE(f.Text("R"), QStringLiteral("0.1"));
}

void TestMainSlider::resolutionChangesTheNextStep_data() {
    QTest::addColumn<int>("startResolution");
    QTest::addColumn<int>("steps");
    QTest::addColumn<int>("resolution");
    QTest::addColumn<int>("digit");
    QTest::addColumn<Qt::Key>("next");
    QTest::addColumn<double>("value");
    QTest::newRow("finer in the middle")
        << 0 << 500 << 1 << 5000 << Qt::Key_Right << static_cast<double>(50.01f);
    QTest::newRow("coarser between steps, right")
        << 2 << 12345 << 0 << 123 << Qt::Key_Right << 12.400000572204590; // 124 steps of float(0.1)
    QTest::newRow("coarser between steps, left")
        << 2 << 12345 << 0 << 123 << Qt::Key_Left << static_cast<double>(12.2f);
}

void TestMainSlider::resolutionChangesTheNextStep() {
    QFETCH(int, startResolution);
    QFETCH(int, steps);
    QFETCH(int, resolution);
    QFETCH(int, digit);
    QFETCH(Qt::Key, next);
    QFETCH(double, value);
    SliderForm f;
    if (startResolution != 0) {
        f.ChooseResolution(startResolution);
    }
    f.Press(Qt::Key_PageUp, steps / 10);
    f.Press(Qt::Key_Right, steps % 10);
    const QString shown = f.Text("V");
    const QString result = f.Text("R");
    f.ChooseResolution(resolution);
    QCOMPARE(f.Text("V"), shown);
    QCOMPARE(f.Text("R"), result);
    QCOMPARE(f.slider->Digit(), digit);
    QCOMPARE(QApplication::focusWidget(), f.slider);
    f.Press(next);
    QCOMPARE(f.Value("V"), value);
}

void TestMainSlider::finestRightEnd() {
    SliderForm f;
    f.ChooseResolution(2);
    f.Press(Qt::Key_End);
    QCOMPARE(f.Value("V"), 100.00000762939453);
    QCOMPARE(f.Text("V"), QStringLiteral("100"));
}

void TestMainSlider::clickingTheSelectedResolutionOnlyTakesTheFocus() {
    SliderForm f;
    f.ChooseResolution(0);
    QCOMPARE(QApplication::focusWidget(), f.Find<mirelon::TsRadioGroup>("RG_Resolution")->Button(0));
    QVERIFY(!f.slider->hasFocus());
    QCOMPARE(f.slider->Model().Settings().DigitalTo, 1000);
}

void TestMainSlider::arrowInTheResolutionGroupHandsTheKeysToTheSlider_data() {
    QTest::addColumn<int>("selected");
    QTest::addColumn<Qt::Key>("arrow");
    QTest::addColumn<int>("resolution");
    QTest::addColumn<QString>("nextStep");
    QTest::newRow("right to x 100") << 0 << Qt::Key_Right << 1 << QStringLiteral("0.01");
    QTest::newRow("left to x 100") << 2 << Qt::Key_Left << 1 << QStringLiteral("0.01");
    QTest::newRow("right to x 1000") << 1 << Qt::Key_Right << 2 << QStringLiteral("0.001");
    QTest::newRow("left to x 10") << 1 << Qt::Key_Left << 0 << QStringLiteral("0.1");
}

void TestMainSlider::arrowInTheResolutionGroupHandsTheKeysToTheSlider() {
    QFETCH(int, selected);
    QFETCH(Qt::Key, arrow);
    QFETCH(int, resolution);
    SliderForm f;
    auto* group = f.Find<mirelon::TsRadioGroup>("RG_Resolution");
    if (selected != 0) {
        f.ChooseResolution(selected);
    }
    group->Button(selected)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), arrow);
    QCOMPARE(group->itemIndex(), resolution);
    QCOMPARE(QApplication::focusWidget(), f.slider);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QCOMPARE(group->itemIndex(), resolution);
    QTEST(f.Text("V"), "nextStep");
}

void TestMainSlider::wheelMovesOneStepPerNotch() {
    SliderForm f;
    const QPoint centre = f.slider->rect().center();
    for (const int delta : {120, 120, 60, -120, 240}) {
        QWheelEvent wheel(centre, f.slider->mapToGlobal(centre), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(f.slider, &wheel);
    }
    QCOMPARE(f.Text("V"), QStringLiteral("0.1"));
    QCOMPARE(f.Text("R"), QStringLiteral("0.1"));
}

MIRELON_TEST_MAIN(TestMainSlider)
#include "tst_fmain_slider.moc"
