// SPDX-License-Identifier: MIT
#include "slider/SliderPainter.h"

#include <QLinearGradient>
#include <QPainter>

namespace mirelon {

namespace {

const QColor clBlack(0, 0, 0);
const QColor clGray(128, 128, 128);
const QColor clSilver(192, 192, 192);
const QColor clWhite(255, 255, 255);
const QColor clDarkGray(64, 64, 64);
const QColor clYellow(255, 255, 0);
const QColor clRed(255, 0, 0);

// A one-pixel edge around rect: topLeft along the top and left sides, bottomRight along the others.
void Edge(QPainter& painter, const QRect& rect, const QColor& topLeft, const QColor& bottomRight) {
    painter.fillRect(QRect(rect.left(), rect.top(), rect.width(), 1), topLeft);
    painter.fillRect(QRect(rect.left(), rect.top(), 1, rect.height()), topLeft);
    painter.fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), bottomRight);
    painter.fillRect(QRect(rect.right(), rect.top(), 1, rect.height()), bottomRight);
}

// Grey in the middle band, black towards the top and bottom edges.
void PaintSurface(QPainter& painter, const SliderLayout& layout) {
    QLinearGradient gradient(0, layout.bounds.top(), 0, layout.bounds.bottom() + 1);
    gradient.setColorAt(0.0, clBlack);
    gradient.setColorAt(0.5, clGray);
    gradient.setColorAt(1.0, clBlack);
    painter.fillRect(layout.bounds, gradient);
    Edge(painter, layout.bounds, clBlack, clBlack);
    Edge(painter, layout.innerLine, clBlack, clBlack);
}

void PaintTrench(QPainter& painter, const SliderLayout& layout) {
    painter.fillRect(layout.trench, clBlack);
    Edge(painter, layout.trench.adjusted(-1, -1, 1, 1), clDarkGray, clSilver);
}

void PaintRulers(QPainter& painter, const SliderLayout& layout) {
    for (int index = 0; index < SliderLayout::kTickCount; ++index) {
        painter.fillRect(layout.Tick(index, true), clSilver);
        painter.fillRect(layout.Tick(index, false), clSilver);
    }
}

void PaintKnob(QPainter& painter, const SliderLayout& layout, const QRect& knob, bool focused) {
    painter.save();
    painter.setClipRect(layout.band, Qt::IntersectClip);
    Edge(painter, knob, clBlack, clBlack);
    Edge(painter, knob.adjusted(1, 1, -1, -1), clWhite, clDarkGray);
    Edge(painter, knob.adjusted(2, 2, -2, -2), clSilver, clGray);
    painter.fillRect(knob.adjusted(3, 3, -3, -3), focused ? clYellow : clRed);
    painter.restore();
}

} // namespace

void PaintSlider(QPainter& painter, const SliderLayout& layout, QRect knob, bool focused) {
    PaintSurface(painter, layout);
    PaintTrench(painter, layout);
    PaintRulers(painter, layout);
    PaintKnob(painter, layout, knob, focused);
}

} // namespace mirelon
