// SPDX-License-Identifier: MIT
// Draws the horizontal slider into its layout: bevelled shaded surface, sunken trench, the two tick
// rulers and the raised knob. Only whole-pixel rectangles are filled, so it stays crisp at any scale.
#pragma once

#include "slider/SliderLayout.h"

#include <QRect>

class QPainter;

namespace mirelon {

void PaintSlider(QPainter& painter, const SliderLayout& layout, QRect knob, bool focused);

} // namespace mirelon
