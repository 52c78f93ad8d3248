// SPDX-License-Identifier: MIT
// Where a horizontal ruler puts its labels: at its maximum and at whole steps below it, the step
// being the smallest 1, 2 or 5 times a power of ten that keeps neighbouring labels apart.
#pragma once

#include "chart/ChartAxis.h"
#include "number/NumberText.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace mirelon {

struct AxisLabel {
    double value = 0.0;
    int position = 0; // the pixel of the value, where its tick stands
    int left = 0;     // the text's left edge, kept within the limits
    int width = 0;
    std::u16string text;
};

using TextWidth = std::function<int(std::u16string_view)>;

// The smallest 1, 2 or 5 times a power of ten that is not below the value. Steps live in the
// extended type, where the step of the widest scale (beyond the largest double) still fits.
long double NiceStepAtLeast(long double value);

// Labels from the maximum downward; a zero-length range has one label, at the middle.
std::vector<AxisLabel> LayoutAxisLabels(const TChartAxis& axis, const TextWidth& width,
                                        NumberSeparators separators, int leftLimit, int rightLimit);

} // namespace mirelon
