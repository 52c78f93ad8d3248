// SPDX-License-Identifier: MIT
#include "chart/AxisLabels.h"

#include "chart/AxisValueText.h"

#include <algorithm>
#include <cmath>

namespace mirelon {

namespace {
constexpr int kLabelSpacing = 6;              // free pixels between neighbouring labels
constexpr double kSmallestStep = 1e-3;        // labels show at most three decimals
constexpr long double kRoundingTrace = 1e-9L; // of a step: below it, a difference is rounding alone

// The label i steps below the maximum. A step with no exact binary form leaves a trace of rounding
// where the exact value is 0; that trace would read as a tiny number in place of 0.
double LabelValue(double maximum, long double step, int i) {
    const long double value = maximum - i * step;
    return std::abs(value) < step * kRoundingTrace ? 0.0 : static_cast<double>(value);
}

AxisLabel MakeLabel(const TChartAxis& axis, double value, const TextWidth& width, NumberSeparators separators,
                    int leftLimit, int rightLimit) {
    AxisLabel label{value, axis.CalcPosValue(value), 0, 0, FormatAxisValue(value, separators)};
    label.width = width(label.text);
    label.left = std::max(leftLimit, std::min(label.position - label.width / 2, rightLimit - label.width));
    return label;
}

bool Overlap(const std::vector<AxisLabel>& labels) {
    for (std::size_t i = 1; i < labels.size(); ++i) {
        if (labels[i].left + labels[i].width + kLabelSpacing > labels[i - 1].left) {
            return true;
        }
    }
    return false;
}
} // namespace

long double NiceStepAtLeast(long double value) {
    const long double power = std::pow(10.0L, std::floor(std::log10(value)));
    for (const long double mantissa : {1.0L, 2.0L, 5.0L}) {
        if (mantissa * power >= value) {
            return mantissa * power;
        }
    }
    return 10.0L * power;
}

std::vector<AxisLabel> LayoutAxisLabels(const TChartAxis& axis, const TextWidth& width,
                                        NumberSeparators separators, int leftLimit, int rightLimit) {
    const double maximum = axis.Maximum();
    const long double range = axis.Range();
    const int length = axis.EndPos() - axis.StartPos();
    const auto label = [&](double value) {
        return MakeLabel(axis, value, width, separators, leftLimit, rightLimit);
    };
    if (!(range > 0.0L) || !std::isfinite(range) || length <= 0) {
        return {label(maximum)};
    }
    // No label is narrower than one digit, so no step below this estimate can fit.
    const long double narrowest = width(u"0") + kLabelSpacing;
    std::vector<AxisLabel> labels;
    for (long double step = NiceStepAtLeast(std::max<long double>(kSmallestStep, range * narrowest / length));
         ; step = NiceStepAtLeast(step * 1.5L)) {
        labels.clear();
        const int steps = static_cast<int>(std::floor(range / step + kRoundingTrace));
        for (int i = 0; i <= steps; ++i) {
            labels.push_back(label(LabelValue(maximum, step, i)));
        }
        if (!Overlap(labels)) {
            return labels;
        }
    }
}

} // namespace mirelon
