// SPDX-License-Identifier: MIT
// Where a ruler of dates puts its labels: at midnight of whole days, months or years, the step being
// the shortest of 1, 2 or 7 days, 1, 2, 3 or 6 months, or 1, 2 or 5 times a power of ten years that
// keeps neighbouring labels apart. A date is a day count from 1970-01-01, its fraction the time of day.
#pragma once

#include "chart/AxisLabels.h"

#include <string>
#include <vector>

namespace mirelon {

// "16/12/2026": the day the count falls in.
std::u16string DateText(double day);

// Labels from left to right; a range with no step's date in it has one label, at its middle's day.
std::vector<AxisLabel> LayoutDateLabels(const TChartAxis& axis, const TextWidth& width, int leftLimit,
                                        int rightLimit);

} // namespace mirelon
