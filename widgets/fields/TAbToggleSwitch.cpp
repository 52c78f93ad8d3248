// SPDX-License-Identifier: MIT
#include "fields/TAbToggleSwitch.h"

#include "cascade/CascadeGuard.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>
#include <qdrawutil.h>

namespace mirelon {

namespace {
constexpr int kBevel = 1;       // lowered outer line
constexpr int kSpacing = 1;     // gap between the outer line and the halves
constexpr int kButtonBevel = 2; // raised edge of the button
constexpr int kGrooves = 3;     // grip lines on the button
constexpr int kGrooveStep = 4;  // pixels between neighbouring grip lines
} // namespace

TAbToggleSwitch::TAbToggleSwitch(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    // A press under way when an error shows is no longer the start of a click.
    connect(&ErrorNotice::Instance(), &ErrorNotice::aboutToShow, this, [this] { clickArmed_ = false; });
}

void TAbToggleSwitch::setChecked(bool checked) {
    if (checked == checked_) {
        return;
    }
    checked_ = checked;
    update();
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

void TAbToggleSwitch::setTextOn(const QString& text) {
    textOn_ = text;
    update();
}

void TAbToggleSwitch::setTextOff(const QString& text) {
    textOff_ = text;
    update();
}

void TAbToggleSwitch::setColorOn(const QColor& color) {
    colorOn_ = color;
    update();
}

void TAbToggleSwitch::setColorOff(const QColor& color) {
    colorOff_ = color;
    update();
}

void TAbToggleSwitch::mousePressEvent(QMouseEvent* event) {
    Press(event);
    clickArmed_ = event->button() == Qt::LeftButton;
}

// The second press of a double click acts on the face like any press but starts no click.
void TAbToggleSwitch::mouseDoubleClickEvent(QMouseEvent* event) {
    Press(event);
    clickArmed_ = false;
}

void TAbToggleSwitch::Press(const QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        return;
    }
    const int x = event->position().toPoint().x();
    const int middle = width() / 2;
    if (checked_ ? x > middle : x < middle) {
        setChecked(!checked_);
    }
}

void TAbToggleSwitch::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        return;
    }
    const bool click = clickArmed_ && rect().contains(event->position().toPoint());
    clickArmed_ = false;
    if (click) {
        Click();
    }
}

void TAbToggleSwitch::Click() {
    if (!loading_ && onClick_) {
        RunGuarded([this] { onClick_(); });
    }
}

void TAbToggleSwitch::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    qDrawShadeRect(&painter, rect(), palette(), true, kBevel, 0);
    const QRect inner =
        rect().adjusted(kBevel + kSpacing, kBevel + kSpacing, -kBevel - kSpacing, -kBevel - kSpacing);
    const int leftWidth = inner.width() / 2;
    const QRect left(inner.left(), inner.top(), leftWidth, inner.height());
    const QRect right(inner.left() + leftWidth, inner.top(), inner.width() - leftWidth, inner.height());
    const QRect coloured = checked_ ? right : left;
    painter.fillRect(coloured, checked_ ? colorOn_ : colorOff_);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(coloured, Qt::AlignCenter, checked_ ? textOn_ : textOff_);
    PaintButton(painter, checked_ ? left : right);
}

void TAbToggleSwitch::PaintButton(QPainter& painter, const QRect& area) const {
    const QBrush face = palette().button();
    qDrawShadePanel(&painter, area, palette(), false, kButtonBevel, &face);
    const int gripHeight = area.height() / 2;
    const int top = area.top() + (area.height() - gripHeight) / 2;
    const int first = area.center().x() - (kGrooves - 1) * kGrooveStep / 2;
    for (int i = 0; i < kGrooves; ++i) {
        const int x = first + i * kGrooveStep;
        qDrawShadeLine(&painter, x, top, x, top + gripHeight, palette(), true, 1, 0);
    }
}

} // namespace mirelon
