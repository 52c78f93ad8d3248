// SPDX-License-Identifier: MIT
// The numeric edit and spin fields driven by real keys, clicks and focus changes.
#include "FieldWindow.h"
#include "QtTestMain.h"
#include "fields/TAbNumSpin.h"

#include <QClipboard>
#include <QPaintEvent>
#include <QSignalSpy>
#include <QToolButton>

using namespace mirelon;

namespace {

// A spin field as the form sets one up, loaded, counting its notifications.
struct SpinWindow : FieldWindow<TAbNumSpin> {
    int changes = 0;
    explicit SpinWindow(double maxValue = 0.0, unsigned options = 0) {
        control->setColorDefault(Qt::black);
        control->setColorEditing(Qt::darkBlue);
        control->setColorError(Qt::red);
        control->Model().SetMaxValue(maxValue);
        control->Model().SetOptions(options);
        control->SetOnValueChanged([this] { ++changes; });
        control->EndLoading();
    }
    QToolButton* Up() const { return control->findChild<QToolButton*>(QStringLiteral("UpButton")); }
    QToolButton* Down() const { return control->findChild<QToolButton*>(QStringLiteral("DownButton")); }
    // What the field paints in its top-left corner, clear of the text and the buttons.
    QColor Background() const { return control->grab().toImage().pixelColor(2, 2); }
};

// Which watched widgets received a paint event.
struct PaintSpy : QObject {
    QSet<QObject*> painted;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            painted.insert(watched);
        }
        return false;
    }
};

} // namespace

class TestNumEdit : public QObject {
    Q_OBJECT
private slots:
    void commitsTypedText_data();
    void commitsTypedText();
    void loadingRaisesNothing();
    void errorStateSelectsInvalidRangeAndBeepsOnce();
    void escapeLeavesErrorState();
    void leavingIsRefusedInErrorState();
    void conversionErrorReachesErrorDisplay();
    void arrowKeysStopAtLimit();
    void buttonPressFocusesAndReleaseSteps();
    void heldButtonRepeats();
    void buttonsDisabledWhileEditing();
    void readOnlyFieldSwallowsTyping();
    void valueChangeRepaintsOnlyTheField();
    void selectsAllOnKeyboardEntryOnly_data();
    void selectsAllOnKeyboardEntryOnly();
};

void TestNumEdit::commitsTypedText_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("leaveByTab");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("changes");

    QTest::newRow("Enter") << "12.5" << false << "12.5" << 12.5 << 1;
    QTest::newRow("Tab away") << "12.5" << true << "12.5" << 12.5 << 1;
    QTest::newRow("single-precision multiplier") << "5m" << false << "0.005" << 0.0050000002374872565 << 1;
    QTest::newRow("rounded display") << "1.234567" << false << "1.2346" << 1.234567 << 1;
    QTest::newRow("same text") << "0" << false << "0" << 0.0 << 0;
    QTest::newRow("emptied") << "" << false << "0" << 0.0 << 0;
    QTest::newRow("clamped to maximum") << "150" << false << "100" << 100.0 << 1;
}

void TestNumEdit::commitsTypedText() {
    QFETCH(QString, typed);
    QFETCH(bool, leaveByTab);
    SpinWindow w(100.0, mirelon::eoLimitMax);
    w.Focus();
    w.control->selectAll();
    QTest::keyClick(w.control, Qt::Key_Backspace);
    QTest::keyClicks(w.control, typed);
    QTest::keyClick(w.control, leaveByTab ? Qt::Key_Tab : Qt::Key_Return);

    QTEST(w.control->text(), "shown");
    QTEST(w.control->Model().Value(), "value");
    QTEST(w.changes, "changes");
    QCOMPARE(w.control->Model().State(), EditState::esNormal);
    QCOMPARE(w.Background(), QColor(Qt::black));
    QCOMPARE(QApplication::focusWidget(), leaveByTab ? static_cast<QWidget*>(w.other) : w.control);
    QVERIFY(w.errors.isEmpty());
}

void TestNumEdit::loadingRaisesNothing() {
    FieldWindow<TAbNumEdit> w;
    int changes = 0;
    w.control->SetOnValueChanged([&] { ++changes; });
    w.control->Model().SetValue(5.0);
    QCOMPARE(w.control->text(), QStringLiteral("5"));
    QCOMPARE(changes, 0);
    w.control->EndLoading();
    w.control->Model().SetValue(6.0);
    QCOMPARE(w.control->text(), QStringLiteral("6"));
    QCOMPARE(changes, 1);
}

void TestNumEdit::errorStateSelectsInvalidRangeAndBeepsOnce() {
    SpinWindow w;
    w.Focus();
    w.control->selectAll();
    QTest::keyClicks(w.control, "1");
    QCOMPARE(w.Background(), QColor(Qt::darkBlue));
    QApplication::clipboard()->setText(QStringLiteral("a2b"));
    QTest::keyClick(w.control, Qt::Key_V, Qt::ControlModifier);

    QCOMPARE(w.control->text(), QStringLiteral("1a2b"));
    QCOMPARE(w.control->Model().State(), EditState::esError);
    QCOMPARE(w.control->selectedText(), QStringLiteral("a2b"));
    QCOMPARE(w.Background(), QColor(Qt::red));
    QCOMPARE(w.beeps, 1);

    w.control->setCursorPosition(0);
    QTest::keyClick(w.control, Qt::Key_Return);
    QCOMPARE(w.control->Model().State(), EditState::esError);
    QCOMPARE(w.control->selectedText(), QStringLiteral("a2b"));
    QCOMPARE(w.beeps, 1);
    QCOMPARE(w.control->Model().Value(), 0.0);
    QCOMPARE(w.changes, 0);
}

void TestNumEdit::escapeLeavesErrorState() {
    SpinWindow w;
    w.control->Model().SetValue(7.0);
    w.Focus();
    QTest::keyClicks(w.control, "x");
    QCOMPARE(w.control->Model().State(), EditState::esError);
    QTest::keyClick(w.control, Qt::Key_Escape);
    QCOMPARE(w.control->text(), QStringLiteral("7"));
    QCOMPARE(w.control->Model().State(), EditState::esNormal);
    QCOMPARE(w.Background(), QColor(Qt::black));
    QVERIFY(w.Up()->isEnabled());
    QCOMPARE(w.changes, 1); // the write of 7 only
}

void TestNumEdit::leavingIsRefusedInErrorState() {
    SpinWindow w;
    w.Focus();
    QTest::keyClicks(w.control, "5#");
    QTest::keyClick(w.control, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w.control);
    QCOMPARE(w.control->selectedText(), QStringLiteral("#"));
    QCOMPARE(w.control->text(), QStringLiteral("05#"));
    QCOMPARE(w.control->Model().Value(), 0.0);
    QCOMPARE(w.changes, 0);

    QTest::mouseClick(w.other, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), w.control);
}

void TestNumEdit::conversionErrorReachesErrorDisplay() {
    SpinWindow w;
    w.Focus();
    w.control->selectAll();
    QTest::keyClicks(w.control, "-e");
    QCOMPARE(w.errors,
             QStringList{QStringLiteral("'-e' n'est pas une valeur en virgule flottante correcte")});
    QTest::keyClicks(w.control, "5");
    QCOMPARE(w.errors.size(), 2);
    QVERIFY(w.errors.last().startsWith(QStringLiteral("'-e5'")));
    QCOMPARE(w.control->Model().State(), EditState::esEditing);

    QTest::keyClick(w.control, Qt::Key_Return);
    QCOMPARE(w.errors.size(), 3);
    QCOMPARE(w.control->text(), QStringLiteral("-e5"));
    QCOMPARE(w.control->Model().State(), EditState::esNormal);
    QCOMPARE(w.control->Model().Value(), 0.0);
    QCOMPARE(w.changes, 0);
}

void TestNumEdit::arrowKeysStopAtLimit() {
    SpinWindow w(2.0, mirelon::eoLimitMax);
    w.Focus();
    QTest::keyClick(w.control, Qt::Key_Up);
    QTest::keyClick(w.control, Qt::Key_Up);
    QCOMPARE(w.control->text(), QStringLiteral("2"));
    QVERIFY(!w.Up()->isEnabled());
    QVERIFY(w.Down()->isEnabled());
    QTest::keyClick(w.control, Qt::Key_Up);
    QCOMPARE(w.control->Model().Value(), 2.0);
    QCOMPARE(w.changes, 2);
    QTest::keyClick(w.control, Qt::Key_Down);
    QCOMPARE(w.control->text(), QStringLiteral("1"));
    QVERIFY(w.Up()->isEnabled());
    QCOMPARE(w.beeps, 0);
}

void TestNumEdit::buttonPressFocusesAndReleaseSteps() {
    SpinWindow w;
    QTest::mousePress(w.Up(), Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), w.control);
    QCOMPARE(w.control->Model().Value(), 0.0);
    QTest::mouseRelease(w.Up(), Qt::LeftButton);
    QCOMPARE(w.control->Model().Value(), 1.0);

    // Released away from the button: no step.
    QTest::mousePress(w.Down(), Qt::LeftButton);
    QTest::mouseRelease(w.Down(), Qt::LeftButton, {}, QPoint(-5, -5));
    QCOMPARE(w.control->Model().Value(), 1.0);
    QCOMPARE(w.changes, 1);
}

void TestNumEdit::heldButtonRepeats() {
    SpinWindow w;
    w.control->setStartDelay(150);
    w.control->setInterval(50);
    w.control->setInterval(10); // below the floor: refused
    QCOMPARE(w.control->interval(), 50);
    QElapsedTimer held;
    held.start();
    QTest::mousePress(w.Up(), Qt::LeftButton);
    QCOMPARE(w.control->Model().Value(), 0.0);
    QTRY_VERIFY_WITH_TIMEOUT(w.control->Model().Value() >= 3.0, 5000);
    QVERIFY(held.elapsed() >= 150 + 2 * 50);
    const double beforeRelease = w.control->Model().Value();
    QTest::mouseRelease(w.Up(), Qt::LeftButton);
    QCOMPARE(w.control->Model().Value(), beforeRelease + 1.0);
}

void TestNumEdit::buttonsDisabledWhileEditing() {
    SpinWindow w(5.0, mirelon::eoLimitMax);
    w.Focus();
    QTest::keyClicks(w.control, "3");
    QVERIFY(!w.Up()->isEnabled());
    QVERIFY(!w.Down()->isEnabled());
    QTest::keyClick(w.control, Qt::Key_Return);
    QVERIFY(w.Up()->isEnabled());
    QVERIFY(w.Down()->isEnabled());
}

void TestNumEdit::readOnlyFieldSwallowsTyping() {
    FieldWindow<TAbNumEdit> w;
    w.control->setReadOnly(true);
    w.control->setEditorEnabled(false);
    w.control->setAutoSelect(false);
    int changes = 0;
    w.control->SetOnValueChanged([&] { ++changes; });
    w.control->EndLoading();
    w.control->Model().SetValue(static_cast<double>(33.3f));
    QCOMPARE(changes, 1);

    QTest::keyClick(w.other, Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), w.control);
    QVERIFY(!w.control->hasSelectedText());
    for (const Qt::Key key : {Qt::Key_5, Qt::Key_Backspace, Qt::Key_Return, Qt::Key_Up, Qt::Key_Down}) {
        QTest::keyClick(w.control, key);
    }
    QCOMPARE(w.beeps, 5);
    QCOMPARE(w.control->text(), QStringLiteral("33.3"));

    QTest::keyClick(w.control, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w.other);
    QCOMPARE(w.control->Model().Value(), 33.3); // re-committed from the shown text, silently
    QCOMPARE(changes, 1);
}

void TestNumEdit::selectsAllOnKeyboardEntryOnly_data() {
    QTest::addColumn<bool>("byTab");
    QTest::addColumn<bool>("autoSelect");
    QTest::addColumn<bool>("selected");
    QTest::newRow("Tab") << true << true << true;
    QTest::newRow("click") << false << true << false;
    QTest::newRow("Tab without AutoSelect") << true << false << false;
}

void TestNumEdit::selectsAllOnKeyboardEntryOnly() {
    QFETCH(bool, byTab);
    QFETCH(bool, autoSelect);
    SpinWindow w;
    w.control->Model().SetValue(123.0);
    w.control->setAutoSelect(autoSelect);
    if (byTab) {
        QTest::keyClick(w.other, Qt::Key_Tab); // wraps round to the field
    } else {
        QTest::mouseClick(w.control, Qt::LeftButton);
    }
    QCOMPARE(QApplication::focusWidget(), w.control);
    QTEST(w.control->selectedText() == QStringLiteral("123"), "selected");
}

// A solid field paints its whole rectangle, so nothing behind it is painted again when its value changes.
void TestNumEdit::valueChangeRepaintsOnlyTheField() {
    FieldWindow<TAbNumEdit> shown;
    shown.control->EndLoading();
    QCoreApplication::processEvents();
    PaintSpy spy;
    shown.window.installEventFilter(&spy);
    shown.control->installEventFilter(&spy);

    shown.control->Model().SetValue(42.0);
    QCoreApplication::processEvents();

    QCOMPARE(shown.control->text(), QStringLiteral("42"));
    QVERIFY(spy.painted.contains(shown.control));
    QVERIFY(!spy.painted.contains(&shown.window));
}

MIRELON_TEST_MAIN(TestNumEdit)
#include "tst_numedit.moc"
