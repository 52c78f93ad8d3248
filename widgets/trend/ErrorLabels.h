// SPDX-License-Identifier: MIT
// Where the vertical ruler of errors puts its labels: at whole multiples of the smallest 1, 2 or 5
// times a power of ten that keeps rows of labels apart, so 0 is always one of them when in range.
#pragma once

#include "chart/AxisLabels.h"

#include <vector>

namespace mirelon {

// Labels from the top down; AxisLabel's left and width read as the text's top and height here.
std::vector<AxisLabel> LayoutErrorLabels(const TChartAxis& axis, int labelHeight,
                                         NumberSeparators separators);

} // namespace mirelon
