// SPDX-License-Identifier: MIT
#include "slider/SliderLayout.h"

#include <algorithm>
#include <cmath>

namespace mirelon {

namespace {

constexpr int kInnerLineInset = 2;
constexpr int kContentInset = 3;
constexpr int kTrenchHeight = 6;
constexpr int kTickGap = 3; // from the trench's fill, past its sunken edge
constexpr int kMajorTickLength = 11;
constexpr int kMinorTickLength = 5;
constexpr int kMajorTickWidth = 2;
constexpr int kMinorTickWidth = 1;

} // namespace

SliderLayout::SliderLayout(QSize size)
    : bounds(QPoint(0, 0), size),
      innerLine(bounds.adjusted(kInnerLineInset, kInnerLineInset, -kInnerLineInset, -kInnerLineInset)),
      content(bounds.adjusted(kContentInset, kContentInset, -kContentInset, -kContentInset)),
      trenchLeft(content.left() + kKnobWidth / 2), trenchRight(content.right() - kKnobWidth / 2) {
    const int knobHeight = std::min(kButtonSize, content.height());
    band = QRect(content.left(), content.top() + (content.height() - knobHeight) / 2, content.width(),
                 knobHeight);
    trench = QRect(QPoint(trenchLeft, band.top() + (band.height() - kTrenchHeight) / 2),
                   QPoint(trenchRight, band.top() + (band.height() + kTrenchHeight) / 2 - 1));
}

int SliderLayout::KnobCentre(std::int32_t digit, std::int32_t digitalFrom, std::int32_t digitalTo) const {
    if (digitalTo <= digitalFrom) {
        return trenchLeft;
    }
    const double share = (double(digit) - digitalFrom) / (double(digitalTo) - digitalFrom);
    const double centre = std::nearbyint(trenchLeft + (trenchRight - trenchLeft) * share);
    // Far beyond an end the knob is wholly clipped; holding it there keeps the pixels in range.
    return int(std::clamp(centre, double(bounds.left() - kKnobWidth), double(bounds.right() + kKnobWidth)));
}

QRect SliderLayout::KnobRect(int centre) const {
    return QRect(centre - kKnobWidth / 2, band.top(), kKnobWidth, band.height());
}

QRect SliderLayout::Tick(int index, bool upper) const {
    const bool major = index % kSubSteps == 0;
    const int length = major ? kMajorTickLength : kMinorTickLength;
    const int width = major ? kMajorTickWidth : kMinorTickWidth;
    const int x =
        trenchLeft + int(std::nearbyint(double(trenchRight - trenchLeft) * index / (kTickCount - 1)));
    const int top = upper ? trench.top() - kTickGap - length : trench.bottom() + 1 + kTickGap;
    return QRect(x - width / 2, top, width, length);
}

} // namespace mirelon
