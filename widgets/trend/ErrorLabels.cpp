// SPDX-License-Identifier: MIT
#include "trend/ErrorLabels.h"

#include "chart/AxisValueText.h"

#include <algorithm>
#include <cmath>

namespace mirelon {

namespace {
// Free pixels between rows, with one more for the rounding of each row to a whole pixel.
constexpr int kRowSpacing = 4 + 1;
constexpr long double kSmallestStep = 1e-3L; // labels show at most three decimals
// Of a step: a bound that misses a multiple by less is rounding alone, and the multiple is labelled.
constexpr long double kRoundingTrace = 1e-9L;
} // namespace

std::vector<AxisLabel> LayoutErrorLabels(const TChartAxis& axis, int labelHeight,
                                         NumberSeparators separators) {
    const long double range = axis.Range();
    const int length = axis.EndPos() - axis.StartPos();
    if (!(range > 0.0L) || length <= 0) {
        return {};
    }
    const long double step =
        NiceStepAtLeast(std::max(kSmallestStep, range * (labelHeight + kRowSpacing) / length));
    std::vector<AxisLabel> labels;
    for (auto i = static_cast<long long>(std::floor(axis.Maximum() / step + kRoundingTrace));
         static_cast<long double>(i) * step >= axis.Minimum() - step * kRoundingTrace; --i) {
        const double value = static_cast<double>(i * step);
        const int position = axis.CalcPosValue(value);
        labels.push_back(
            {value, position, position - labelHeight / 2, labelHeight, FormatAxisValue(value, separators)});
    }
    return labels;
}

} // namespace mirelon
