// SPDX-License-Identifier: MIT
// Where the parts of the horizontal slider stand in a control of a given size, in logical pixels:
// the bevel lines, the trench with its inner ends, the tick rulers and the knob.
#pragma once

#include <QRect>
#include <QSize>

#include <cstdint>

namespace mirelon {

struct SliderLayout {
    static constexpr int kButtonSize = 40; // the knob's height
    static constexpr int kKnobWidth = 16;  // about two fifths of its height
    static constexpr int kSteps = 20;      // major divisions of each ruler
    static constexpr int kSubSteps = 5;    // minor divisions of each major one
    static constexpr int kTickCount = kSteps * kSubSteps + 1;

    explicit SliderLayout(QSize size);

    QRect bounds;
    QRect innerLine; // the second bevel line
    QRect content;
    // The inner ends of the trench: the knob's centre runs from trenchLeft to trenchRight.
    int trenchLeft = 0;
    int trenchRight = 0;
    QRect trench; // the groove's black fill, trenchLeft..trenchRight wide
    // As high as the knob along the whole content: where a press grabs the knob, and the knob's clip.
    QRect band;

    int KnobCentre(std::int32_t digit, std::int32_t digitalFrom, std::int32_t digitalTo) const;
    QRect KnobRect(int centre) const;
    // Tick index 0..kTickCount-1 along the ruler above (upper) or below the trench.
    QRect Tick(int index, bool upper) const;
};

} // namespace mirelon
