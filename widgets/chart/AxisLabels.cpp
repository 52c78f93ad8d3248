#include "AxisLabels.h"

#include "AxisValueText.h"

#include <algorithm>
#include <cmath>

namespace mirelon {

namespace {
constexpr int kLabelSpacing = 6;       // free pixels between neighbouring labels
constexpr double kSmallestStep = 1e-3; // labels show at most three decimals

// The smallest 1, 2 or 5 times a power of ten that is not below the value.
double NiceStepAtLeast(double value) {
    const double power = std::pow(10.0, std::floor(std::log10(value)));
    for (const double mantissa : {1.0, 2.0, 5.0}) {
        if (mantissa * power >= value) {
            return mantissa * power;
        }
    }
    return 10.0 * power;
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

std::vector<AxisLabel> LayoutAxisLabels(const TChartAxis& axis, const TextWidth& width,
                                        NumberSeparators separators, int leftLimit, int rightLimit) {
    const double minimum = axis.Minimum();
    const double maximum = axis.Maximum();
    const double range = maximum - minimum;
    const int length = axis.EndPos() - axis.StartPos();
    const auto label = [&](double value) {
        return MakeLabel(axis, value, width, separators, leftLimit, rightLimit);
    };
    if (!(range > 0.0) || !std::isfinite(range) || length <= 0) {
        return {label(maximum)};
    }
    // No label is narrower than one digit, so no step below this estimate can fit.
    const double narrowest = width(u"0") + kLabelSpacing;
    std::vector<AxisLabel> labels;
    for (double step = NiceStepAtLeast(std::max(kSmallestStep, range * narrowest / length));;
         step = NiceStepAtLeast(step * 1.5)) {
        labels.clear();
        const int steps = static_cast<int>(std::floor(range / step + 1e-9));
        for (int i = 0; i <= steps; ++i) {
            labels.push_back(label(maximum - i * step));
        }
        if (!Overlap(labels)) {
            return labels;
        }
    }
}

} // namespace mirelon
