// SPDX-License-Identifier: MIT
#include "slider/TAbHSlider.h"

#include "cascade/CascadeGuard.h"
#include "number/NumberText.h"
#include "slider/SliderPainter.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <optional>

namespace mirelon {

namespace {

constexpr QSize kFormSize(796, 53);

std::optional<SliderKey> SliderKeyFor(int key) {
    switch (key) {
    case Qt::Key_PageUp:
        return VK_PRIOR;
    case Qt::Key_PageDown:
        return VK_NEXT;
    case Qt::Key_End:
        return VK_END;
    case Qt::Key_Home:
        return VK_HOME;
    case Qt::Key_Left:
        return VK_LEFT;
    case Qt::Key_Down:
        return VK_DOWN;
    case Qt::Key_Up:
        return VK_UP;
    case Qt::Key_Right:
        return VK_RIGHT;
    default:
        return std::nullopt;
    }
}

} // namespace

TAbHSlider::TAbHSlider(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    model_.SetOnKnobMoved([this](std::int32_t previousDigit) {
        update(KnobRectAt(previousDigit));
        update(KnobRect());
        QAccessibleValueChangeEvent moved(this, ShortestDecimalOf(model_.Value()));
        QAccessible::updateAccessibility(&moved);
    });
    SetReadScale([this] {
        const SignalSettings& settings = model_.Settings();
        return ScaleReading{ShortestDecimalOf(model_.Value()), ShortestDecimalOf(settings.ValueFrom),
                            ShortestDecimalOf(settings.ValueTo), ShortestDecimalOf(model_.ValuePerDigit())};
    });
    model_.SetOnSettingsChanged([this] { update(); });
    // The box takes the button's release: a drag under way ends with the error.
    connect(&ErrorNotice::Instance(), &ErrorNotice::aboutToShow, this, [this] { dragging_ = false; });
}

QRect TAbHSlider::KnobRectAt(std::int32_t digit) const {
    const SliderLayout layout = Layout();
    const SignalSettings& settings = model_.Settings();
    return layout.KnobRect(layout.KnobCentre(digit, settings.DigitalFrom, settings.DigitalTo));
}

QRect TAbHSlider::KnobRect() const {
    return KnobRectAt(model_.Digit());
}

QRect TAbHSlider::GrabArea() const {
    return model_.EnableMouseJump() ? Layout().band : KnobRect();
}

QSize TAbHSlider::sizeHint() const {
    return kFormSize;
}

QSize TAbHSlider::minimumSizeHint() const {
    return QSize(4 * SliderLayout::kKnobWidth, SliderLayout::kButtonSize);
}

// Claims the slider's keys before any shortcut of the window can take them.
bool TAbHSlider::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride &&
        SliderKeyFor(static_cast<QKeyEvent*>(event)->key()).has_value()) {
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

void TAbHSlider::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintSlider(painter, Layout(), KnobRect(), hasFocus());
}

void TAbHSlider::keyPressEvent(QKeyEvent* event) {
    const std::optional<SliderKey> key = SliderKeyFor(event->key());
    if (!key) {
        QWidget::keyPressEvent(event);
        return;
    }
    RunGuarded([&] { model_.PressKey(*key); });
}

// Held keys repeat presses; the releases a platform sends between them do not end the change.
void TAbHSlider::keyReleaseEvent(QKeyEvent* event) {
    if (event->isAutoRepeat()) {
        return;
    }
    RunGuarded([&] { model_.Release(); });
    QWidget::keyReleaseEvent(event);
}

void TAbHSlider::mousePressEvent(QMouseEvent* event) {
    ShowCursorFor(event->position().toPoint());
    setFocus(Qt::MouseFocusReason); // a field that fails on leaving ends the press here
    RunGuarded([&] {
        if (event->button() == Qt::LeftButton && GrabArea().contains(event->position().toPoint())) {
            dragging_ = true;
            PointAt(event);
        }
    });
}

// The vertical position no longer matters once a drag has begun, and x is clamped, so the drag
// follows the pointer outside the control too.
void TAbHSlider::mouseMoveEvent(QMouseEvent* event) {
    if (!(event->buttons() & Qt::LeftButton)) {
        dragging_ = false; // its release went to another window, such as an error box
    }
    if (dragging_) {
        RunGuarded([&] { PointAt(event); });
        return;
    }
    ShowCursorFor(event->position().toPoint());
}

void TAbHSlider::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        return;
    }
    dragging_ = false;
    ShowCursorFor(event->position().toPoint());
    RunGuarded([&] { model_.Release(); });
}

void TAbHSlider::wheelEvent(QWheelEvent* event) {
    if (!hasFocus()) {
        event->ignore();
        return;
    }
    RunGuarded([&] { model_.Wheel(event->angleDelta().y()); });
}

void TAbHSlider::focusInEvent(QFocusEvent*) {
    update(KnobRect());
}

void TAbHSlider::focusOutEvent(QFocusEvent*) {
    update(KnobRect());
}

void TAbHSlider::PointAt(const QMouseEvent* event) {
    const SliderLayout layout = Layout();
    model_.PointAt(event->position().toPoint().x(), layout.trenchLeft, layout.trenchRight);
}

void TAbHSlider::ShowCursorFor(QPoint position) {
    if (GrabArea().contains(position)) {
        setCursor(Qt::PointingHandCursor);
    } else {
        unsetCursor();
    }
}

} // namespace mirelon
