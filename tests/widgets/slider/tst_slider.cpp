// SPDX-License-Identifier: MIT
// The slider control driven by real key, wheel and mouse events: what reaches the model, focus,
// notifications, the guard around handlers, what is repainted and where the knob is drawn.
#include "ExactFloat.h"
#include "QtTestMain.h"
#include "cascade/CascadeGuard.h"
#include "slider/TAbHSlider.h"

#include <QImage>
#include <QLineEdit>
#include <QObject>
#include <QPaintEvent>
#include <QTest>

#include <memory>

using namespace mirelon;

namespace {

// The knob's face is expected in yellow while the slider has the focus and in red while it does
// not. knobPixels checks both, and knobHiddenBeyondTheEnd searches for yellow because init leaves
// the slider focused.
const QColor kYellow(255, 255, 0);
const QColor kRed(255, 0, 0);

// Collects the region of every paint event the watched widget receives.
class PaintSpy : public QObject {
public:
    // The union of the regions seen since the spy was installed, empty until the first paint event
    // arrives. repaintedRegion waits on that emptiness.
    QRegion painted;

protected:
    // Returning false lets the watched widget still handle each event, so the spy observes
    // painting without changing it. The cast relies on the type check before it.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            painted += static_cast<QPaintEvent*>(event)->region();
        }
        return false;
    }
};

enum class Entry { Key, Wheel, LeftPress };
enum class Action { KeyMove, FocusLoss, RangeChange, StepCountChange };
enum class Place { BandMiddle, BandBeyondTrenchEnd, AboveBand };

} // namespace

class TestSlider : public QObject {
    Q_OBJECT

private slots:
    // QtTest runs init before and cleanup after every data row, so each row starts with a new
    // window, a knob at 0 and zeroed counters.
    void init();
    void cleanup();
    void keys_data();
    void keys();
    void tabReachesTheSlider();
    void heldKeyRepeats();
    void wheel_data();
    void wheel();
    void drag_data();
    void drag();
    void pressOnlyFocuses_data();
    void pressOnlyFocuses();
    void handCursorOverTheBand_data();
    void handCursorOverTheBand();
    void nothingRaisedWhileLoading();
    void handlerFailureStaysInTheGuard_data();
    void handlerFailureStaysInTheGuard();
    void repaintedRegion_data();
    void repaintedRegion();
    void knobPixels_data();
    void knobPixels();
    void knobHiddenBeyondTheEnd();

private:
    // These helpers stand outside the slots section because QtTest would run a private slot as a
    // test of its own.
    int TrenchX(double share) const;
    QPoint BandPoint(double share) const;
    void SendMouse(QEvent::Type type, QPoint position, Qt::MouseButton button, Qt::MouseButtons buttons);
    void SendWheel(int delta);

    // Owns the window and, through Qt's parent relation, both child widgets. The two raw pointers
    // below dangle once it is reset, until the next init sets them again.
    std::unique_ptr<QWidget> window_;
    QLineEdit* other_ = nullptr;
    TAbHSlider* slider_ = nullptr;
    // Counts value-change notifications, one for each move of the knob; changed_ counts the
    // notifications that end a change, such as the one at a key or button release.
    int changes_ = 0;
    int changed_ = 0;
};

// A window with a field before the slider in the tab order; the slider, loaded, has the focus.
void TestSlider::init() {
    window_ = std::make_unique<QWidget>();
    // Created before the slider because Qt's default tab order follows the order of creation,
    // which tabReachesTheSlider relies on.
    other_ = new QLineEdit(window_.get());
    other_->setGeometry(0, 0, 200, 24);
    slider_ = new TAbHSlider(window_.get());
    slider_->setGeometry(0, 30, 796, 53);
    window_->resize(800, 90);
    slider_->EndLoading();
    // The test object outlives the single rows, so the counts of the row before must be cleared
    // here.
    changes_ = 0;
    changed_ = 0;
    slider_->SetOnValueChange([this] { ++changes_; });
    slider_->SetOnValueChanged([this] { ++changed_; });
    window_->show();
    // A widget reports hasFocus only in the active window, so the focus checks would fail if the
    // test went on before activation.
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    slider_->setFocus();
    QVERIFY(slider_->hasFocus());
}

void TestSlider::cleanup() {
    window_.reset();
    // handlerFailureStaysInTheGuard installs a display that refers to a local list. Removing it
    // here rather than in the test also covers a row that returned early on a failed check.
    SetErrorDisplay({});
}

// Maps a share of the trench to an x in the slider's own coordinates: 0 gives the left end, 1 the
// right end, and anything between is rounded to a whole pixel.
int TestSlider::TrenchX(double share) const {
    const SliderLayout layout = slider_->Layout();
    return layout.trenchLeft + qRound((layout.trenchRight - layout.trenchLeft) * share);
}

QPoint TestSlider::BandPoint(double share) const {
    return QPoint(TrenchX(share), slider_->Layout().band.center().y());
}

// The argument button is the one that changed state, buttons are those held after the event. A
// drag move therefore passes NoButton with LeftButton held, and the release passes LeftButton with
// none held. sendEvent delivers before it returns, so the result can be checked at once, and the
// position may lie outside the control.
void TestSlider::SendMouse(QEvent::Type type, QPoint position, Qt::MouseButton button,
                           Qt::MouseButtons buttons) {
    QMouseEvent event(type, QPointF(position), QPointF(slider_->mapToGlobal(position)), button, buttons,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(slider_, &event);
}

// The delta goes into the vertical angle, where 120 stands for one notch of an ordinary wheel; the
// pixel delta is left null.
void TestSlider::SendWheel(int delta) {
    const QPoint position = BandPoint(0.5);
    QWheelEvent event(QPointF(position), QPointF(slider_->mapToGlobal(position)), QPoint(), QPoint(0, delta),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(slider_, &event);
}

void TestSlider::keys_data() {
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("digit");
    QTest::addColumn<int>("changes");

    QTest::newRow("Right") << QList<int>{Qt::Key_Right} << int(Qt::NoModifier) << 1 << 1;
    QTest::newRow("Up") << QList<int>{Qt::Key_Up} << int(Qt::NoModifier) << 1 << 1;
    // PageUp goes to 10 and Down back to 9. Both keys move the knob, so two changes are counted.
    QTest::newRow("PageUp, Down") << QList<int>{Qt::Key_PageUp, Qt::Key_Down} << int(Qt::NoModifier) << 9
                                  << 2;
    QTest::newRow("PageUp, Left") << QList<int>{Qt::Key_PageUp, Qt::Key_Left} << int(Qt::NoModifier) << 9
                                  << 2;
    // End reaches 1000 and PageDown takes off the large step of 10, giving 990.
    QTest::newRow("End, PageDown") << QList<int>{Qt::Key_End, Qt::Key_PageDown} << int(Qt::NoModifier) << 990
                                   << 2;
    QTest::newRow("End, Home") << QList<int>{Qt::Key_End, Qt::Key_Home} << int(Qt::NoModifier) << 0 << 2;
    // The knob already stands at 0, so the key moves nothing and must raise nothing.
    QTest::newRow("Left at home") << QList<int>{Qt::Key_Left} << int(Qt::NoModifier) << 0 << 0;
    // This row and the next show that Shift and Ctrl do not alter what a key does: Right still
    // moves one step and End still goes to 1000.
    QTest::newRow("Shift+Right") << QList<int>{Qt::Key_Right} << int(Qt::ShiftModifier) << 1 << 1;
    QTest::newRow("Ctrl+End") << QList<int>{Qt::Key_End} << int(Qt::ControlModifier) << 1000 << 1;
    QTest::newRow("a letter") << QList<int>{Qt::Key_A} << int(Qt::NoModifier) << 0 << 0;
}

void TestSlider::keys() {
    QFETCH(QList<int>, keys);
    QFETCH(int, modifiers);
    for (int key : keys) {
        QTest::keyClick(slider_, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    }
    QTEST(slider_->Digit(), "digit");
    QTEST(changes_, "changes");
    // keyClick sends a press and a release, so each key that moved the knob also ended its change.
    // A key that moved nothing must raise neither notification.
    QCOMPARE(changed_, changes_);
    QVERIFY(slider_->hasFocus());
}

void TestSlider::tabReachesTheSlider() {
    other_->setFocus();
    QTest::keyClick(other_, Qt::Key_Tab);
    QVERIFY(slider_->hasFocus());
}

// Platforms send a release between repeated presses; only the final release ends the change.
void TestSlider::heldKeyRepeats() {
    // The autoRepeat flag is what tells a release sent between repeats from the real one, so the
    // events are built by hand.
    const auto send = [this](QEvent::Type type, bool autoRepeat) {
        QKeyEvent event(type, Qt::Key_Right, Qt::NoModifier, QString(), autoRepeat);
        QCoreApplication::sendEvent(slider_, &event);
    };
    send(QEvent::KeyPress, false);
    for (int repeat = 0; repeat < 2; ++repeat) {
        send(QEvent::KeyRelease, true);
        send(QEvent::KeyPress, true);
    }
    // Three presses have moved the knob by now, but both releases so far carried the repeat flag
    // and must not have ended the change.
    QCOMPARE(changed_, 0);
    send(QEvent::KeyRelease, false);
    QCOMPARE(slider_->Digit(), 3);
    QCOMPARE(changes_, 3);
    QCOMPARE(changed_, 1);
}

void TestSlider::wheel_data() {
    QTest::addColumn<int>("delta");
    QTest::addColumn<bool>("focused");
    QTest::addColumn<int>("digit");

    QTest::newRow("one notch while focused") << 120 << true << 1;
    // The knob starts at 0, so a notch back has nowhere to go and leaves it there.
    QTest::newRow("one notch back at home") << -120 << true << 0;
    // A delta of 40 is a third of a notch and moves nothing. The next row shows the same for 240:
    // two notches in one event are not taken as two steps.
    QTest::newRow("high-resolution delta") << 40 << true << 0;
    QTest::newRow("two notches at once") << 240 << true << 0;
    QTest::newRow("one notch without the focus") << 120 << false << 0;
}

void TestSlider::wheel() {
    QFETCH(int, delta);
    QFETCH(bool, focused);
    if (!focused) {
        other_->setFocus();
    }
    SendWheel(delta);
    QTEST(slider_->Digit(), "digit");
    // A row moves the knob by one step from 0 or not at all, so the expected number of changes
    // equals the digit.
    QCOMPARE(changes_, slider_->Digit());
}

void TestSlider::drag_data() {
    QTest::addColumn<double>("pressShare");
    QTest::addColumn<QPoint>("moveOffset"); // from the point at moveShare, to leave the control
    QTest::addColumn<double>("moveShare");
    QTest::addColumn<int>("pressDigit");
    QTest::addColumn<int>("digit");
    QTest::addColumn<float>("value");

    QTest::newRow("left end to right end") << 0.0 << QPoint() << 1.0 << 0 << 1000 << 100.0f;
    // The offset takes the pointer 300 pixels past the trench's end and 100 upwards. The drag must
    // go on there, with the digit held at 1000.
    QTest::newRow("beyond the right end, outside the control")
        << 0.0 << QPoint(300, -100) << 1.0 << 0 << 1000 << 100.0f;
    QTest::newRow("right end beyond the left end, outside the control")
        << 1.0 << QPoint(-300, 200) << 0.0 << 1000 << 0 << 0.0f;
}

void TestSlider::drag() {
    QFETCH(double, pressShare);
    QFETCH(QPoint, moveOffset);
    QFETCH(double, moveShare);
    QFETCH(int, pressDigit);
    QFETCH(int, digit);
    QFETCH(float, value);

    SendMouse(QEvent::MouseButtonPress, BandPoint(pressShare), Qt::LeftButton, Qt::LeftButton);
    QCOMPARE(slider_->Digit(), pressDigit);
    SendMouse(QEvent::MouseMove, BandPoint(moveShare) + moveOffset, Qt::NoButton, Qt::LeftButton);
    QCOMPARE(slider_->Digit(), digit);
    QCOMPARE(Exact(slider_->Value()), Exact(value));
    // The move has already reached the model, but the button is still down, so the change is not
    // yet ended.
    QCOMPARE(changed_, 0);
    SendMouse(QEvent::MouseButtonRelease, BandPoint(moveShare) + moveOffset, Qt::LeftButton, Qt::NoButton);
    QCOMPARE(changed_, 1);
    // The knob starts at 0, so the press counts as a change only if it lands elsewhere, and the
    // move only if it goes on from there. Pressing at the right end and dragging to the left gives
    // 1 + 1 = 2; pressing at the left end first gives 0 + 1 = 1.
    QCOMPARE(changes_, (pressDigit != 0) + (digit != pressDigit));

    // With the button up, a move to the middle must not drag the knob to 500.
    SendMouse(QEvent::MouseMove, BandPoint(0.5), Qt::NoButton, Qt::NoButton);
    QCOMPARE(slider_->Digit(), digit);
}

void TestSlider::pressOnlyFocuses_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("inBand");

    QTest::newRow("right button in the band") << int(Qt::RightButton) << true;
    QTest::newRow("middle button in the band") << int(Qt::MiddleButton) << true;
    // A left press outside the band still takes the focus, but it must not move the knob.
    QTest::newRow("left button above the band") << int(Qt::LeftButton) << false;
}

void TestSlider::pressOnlyFocuses() {
    QFETCH(int, button);
    QFETCH(bool, inBand);
    // The focus is moved away first, so that finding it on the slider afterwards shows the press
    // brought it.
    other_->setFocus();
    // The press is aimed at the right end and the later move at the middle. Had either been taken
    // as a drag, the digit would be near 1000 or 500 instead of 0.
    const QPoint position = inBand ? BandPoint(1.0) : QPoint(TrenchX(1.0), slider_->Layout().band.top() - 1);
    QTest::mousePress(slider_, Qt::MouseButton(button), Qt::NoModifier, position);
    QVERIFY(slider_->hasFocus());
    QTest::mouseMove(slider_, BandPoint(0.5));
    QTest::mouseRelease(slider_, Qt::MouseButton(button), Qt::NoModifier, BandPoint(0.5));
    QCOMPARE(slider_->Digit(), 0);
    QCOMPARE(changes_, 0);
}

void TestSlider::handCursorOverTheBand_data() {
    QTest::addColumn<Place>("place");
    QTest::addColumn<int>("shape");

    QTest::newRow("band middle") << Place::BandMiddle << int(Qt::PointingHandCursor);
    QTest::newRow("band beyond the trench's end")
        << Place::BandBeyondTrenchEnd << int(Qt::PointingHandCursor);
    QTest::newRow("above the band") << Place::AboveBand << int(Qt::ArrowCursor);
}

void TestSlider::handCursorOverTheBand() {
    QFETCH(Place, place);
    QFETCH(int, shape);
    const SliderLayout layout = slider_->Layout();
    // The second place lies at the band's height but at the left edge of the content, so the hand
    // cursor is tied to the band's extent and not to the trench's.
    const QPoint position = place == Place::BandMiddle ? BandPoint(0.5)
                            : place == Place::BandBeyondTrenchEnd
                                ? QPoint(layout.content.left(), BandPoint(0).y())
                                : QPoint(TrenchX(0.5), layout.band.top() - 1);
    QTest::mouseMove(slider_, position);
    // The simulated move may reach the widget only through later event processing, so the shape is
    // polled instead of read once.
    QTRY_COMPARE(int(slider_->cursor().shape()), shape);
}

void TestSlider::nothingRaisedWhileLoading() {
    // A local child of the window: it is destroyed when the test returns, before cleanup deletes
    // the window, and so takes itself off the parent's list in time.
    TAbHSlider loading(window_.get());
    // With the same geometry as slider_, the point that BandPoint computes from slider_ also fits
    // this control.
    loading.setGeometry(slider_->geometry());
    int notifications = 0;
    loading.SetOnValueChange([&] { ++notifications; });
    loading.SetOnValueChanged([&] { ++notifications; });
    loading.show();
    loading.setFocus();
    QTest::keyClick(&loading, Qt::Key_End);
    QTest::mouseClick(&loading, Qt::LeftButton, Qt::NoModifier, BandPoint(0.5));
    QCOMPARE(notifications, 0);

    loading.EndLoading();
    // Home raises a change only if the knob is away from 0, so the count of two, one for the move
    // and one for the release, also shows that the input during loading did move it.
    QTest::keyClick(&loading, Qt::Key_Home);
    QCOMPARE(notifications, 2);
}

void TestSlider::handlerFailureStaysInTheGuard_data() {
    QTest::addColumn<Entry>("entry");

    QTest::newRow("key") << Entry::Key;
    QTest::newRow("wheel") << Entry::Wheel;
    QTest::newRow("left press") << Entry::LeftPress;
}

void TestSlider::handlerFailureStaysInTheGuard() {
    QFETCH(Entry, entry);
    QStringList shown;
    SetErrorDisplay([&](const Exception& failure) { shown << QString::fromStdString(failure.Message()); });
    // Replaces the counting handler from init, so changes_ stays at 0 in this test.
    slider_->SetOnValueChange([] { throw Exception("Refused"); });

    switch (entry) {
    case Entry::Key:
        QTest::keyClick(slider_, Qt::Key_End);
        break;
    case Entry::Wheel:
        SendWheel(120);
        break;
    case Entry::LeftPress:
        SendMouse(QEvent::MouseButtonPress, BandPoint(1.0), Qt::LeftButton, Qt::LeftButton);
        break;
    }
    // Exactly one message means the failure was shown once and did not travel out through the
    // event delivery into the test.
    QCOMPARE(shown, QStringList{"Refused"});
    // The position had moved before the handler was called, and its failure does not take the move
    // back.
    QVERIFY(slider_->Digit() > 0);
}

void TestSlider::repaintedRegion_data() {
    QTest::addColumn<Action>("action");
    QTest::addColumn<bool>("wholeControl");

    QTest::newRow("key move") << Action::KeyMove << false;
    QTest::newRow("focus loss") << Action::FocusLoss << false;
    QTest::newRow("range change") << Action::RangeChange << true;
    QTest::newRow("step count change") << Action::StepCountChange << true;
}

void TestSlider::repaintedRegion() {
    QFETCH(Action, action);
    QFETCH(bool, wholeControl);
    // Puts the knob at digit 10 before watching starts, so this move's own repaint is not part of
    // what is measured.
    QTest::keyClick(slider_, Qt::Key_PageUp);
    // The window's first paint covers the whole control. It and the repaint for PageUp must be
    // over before the spy is installed, or every row would seem to repaint too much.
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    QCoreApplication::processEvents();
    PaintSpy spy;
    slider_->installEventFilter(&spy);
    // Taken before the action, because a moved knob must be erased at its old place as well as
    // drawn at its new one.
    const QRect before = slider_->KnobRect();

    switch (action) {
    case Action::KeyMove:
        QTest::keyClick(slider_, Qt::Key_Right);
        break;
    case Action::FocusLoss:
        other_->setFocus();
        break;
    case Action::RangeChange:
        slider_->SetValueTo(50.0f);
        break;
    case Action::StepCountChange:
        slider_->SetDigitalTo(10000);
        break;
    }
    // Updates are posted and painted later, so the test waits for a first paint event.
    QTRY_VERIFY(!spy.painted.isEmpty());
    if (wholeControl) {
        QCOMPARE(spy.painted, QRegion(slider_->rect()));
    } else {
        // Removes the old and the new knob area from what was painted; anything left over was
        // repainted without need. Painting less than both areas passes.
        QVERIFY((spy.painted - QRegion(before) - QRegion(slider_->KnobRect())).isEmpty());
    }
}

void TestSlider::knobPixels_data() {
    QTest::addColumn<int>("digit");
    QTest::addColumn<bool>("focused");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QColor>("colour");

    QTest::newRow("left end, focused") << 0 << true << 1.0 << kYellow;
    QTest::newRow("left end, not focused") << 0 << false << 1.0 << kRed;
    QTest::newRow("right end, focused") << 1000 << true << 1.0 << kYellow;
    QTest::newRow("a third of the way, not focused") << 333 << false << 1.0 << kRed;
    QTest::newRow("a third of the way, ratio 2") << 333 << true << 2.0 << kYellow;
}

// The knob's face stands where Digit puts it, in its colour, with edges on device pixel boundaries.
void TestSlider::knobPixels() {
    QFETCH(int, digit);
    QFETCH(bool, focused);
    QFETCH(qreal, ratio);
    QFETCH(QColor, colour);
    // Moves the model directly, so the row does not depend on any key or pointer mapping.
    slider_->Model().MoveTo(digit);
    if (!focused) {
        other_->setFocus();
    }
    // The image holds size times ratio device pixels, and setting its ratio makes render draw in
    // logical coordinates. pixelColor counts device pixels, so the positions below are multiplied
    // by the ratio.
    QImage image(slider_->size() * ratio, QImage::Format_ARGB32);
    image.setDevicePixelRatio(ratio);
    slider_->render(&image);

    const int centre = TrenchX(digit / 1000.0);
    const int y = qRound(slider_->Layout().trench.center().y() * ratio);
    // The face begins 3 logical pixels inside the knob's edge, which is 6 device pixels at ratio
    // 2. The right side subtracts one more because the computed boundary is the first pixel
    // outside the face.
    const int faceLeft = qRound((centre - SliderLayout::kKnobWidth / 2 + 3) * ratio);
    const int faceRight = qRound((centre + SliderLayout::kKnobWidth / 2 - 3) * ratio) - 1;
    QCOMPARE(image.pixelColor(qRound(centre * ratio), y), colour);
    QCOMPARE(image.pixelColor(faceLeft, y), colour);
    QCOMPARE(image.pixelColor(faceRight, y), colour);
    // The pixels next to the face must already differ. Together with the checks at faceLeft and
    // faceRight this fixes each edge to the exact pixel, so a shifted face fails.
    QVERIFY(image.pixelColor(faceLeft - 1, y) != colour);
    QVERIFY(image.pixelColor(faceRight + 1, y) != colour);
}

// A position far before the range after a range change hides the knob beyond the trench's end.
void TestSlider::knobHiddenBeyondTheEnd() {
    slider_->SetValueFrom(10.0f);
    // The value stays at 0 while the range becomes 10 to 100, so the digit is (0 - 10) * 1000 / 90
    // = -111.1, rounded to -111.
    QCOMPARE(slider_->Digit(), -111);
    const QImage image = slider_->grab().toImage();
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            // The slider still has the focus from init, so any visible part of the knob's face
            // would be yellow.
            QVERIFY(image.pixelColor(x, y) != kYellow);
        }
    }
}

MIRELON_TEST_MAIN(TestSlider)
#include "tst_slider.moc"
