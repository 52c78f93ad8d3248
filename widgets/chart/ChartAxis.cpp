// SPDX-License-Identifier: MIT
#include "chart/ChartAxis.h"

#include "chart/AxisException.h"

#include <cmath>

namespace mirelon {

namespace {
// Values far outside the range still map to a drawable coordinate, well beyond any screen.
constexpr double kFarPixels = 1 << 24;
} // namespace

TChartAxis::TChartAxis(Orientation orientation, bool automatic)
    : orientation_(orientation), settings_{automatic, automatic, automatic, 0.0, 0.0} {}

void TChartAxis::SetMinimum(double value) {
    if (value > settings_.maximum) {
        throw AxisException("Axis Minimum Value must be <= Maximum");
    }
    if (value != settings_.minimum) {
        settings_.minimum = value;
        RequestRedraw();
    }
}

void TChartAxis::SetMaximum(double value) {
    if (value < settings_.minimum) {
        throw AxisException("Axis Maximum Value must be >= Minimum");
    }
    if (value != settings_.maximum) {
        settings_.maximum = value;
        RequestRedraw();
    }
}

bool TChartAxis::RangesOnSeries() const {
    return settings_.automatic || settings_.automaticMinimum || settings_.automaticMaximum;
}

void TChartAxis::AdjustRange(const std::optional<AxisExtent>& extent) {
    const AxisExtent range = extent.value_or(AxisExtent{});
    if (settings_.automatic || settings_.automaticMinimum) {
        settings_.minimum = range.minimum;
    }
    if (settings_.automatic || settings_.automaticMaximum) {
        settings_.maximum = range.maximum;
    }
}

void TChartAxis::SetPixelSpan(int startPos, int endPos) {
    startPos_ = startPos;
    endPos_ = endPos;
}

long double TChartAxis::Range() const {
    return static_cast<long double>(settings_.maximum) - settings_.minimum;
}

// The range and the products are formed in the extended type: a scale wider than half the double
// range has a span, and a value far from the minimum a product, beyond what a double holds.
int TChartAxis::CalcPosValue(double value) const {
    const long double range = Range();
    if (range == 0.0L) {
        return MiddlePos();
    }
    const long double offset =
        std::round((static_cast<long double>(value) - settings_.minimum) * (endPos_ - startPos_) / range);
    const int pixels = static_cast<int>(std::fmax(-kFarPixels, std::fmin(kFarPixels, offset)));
    return orientation_ == Orientation::Horizontal ? startPos_ + pixels : endPos_ - pixels;
}

double TChartAxis::CalcPosPoint(int position) const {
    const long double range = Range();
    if (range == 0.0L || endPos_ == startPos_) {
        return settings_.minimum;
    }
    const int pixels = orientation_ == Orientation::Horizontal ? position - startPos_ : endPos_ - position;
    return static_cast<double>(settings_.minimum + pixels * range / (endPos_ - startPos_));
}

void TChartAxis::RequestRedraw() const {
    if (redraw_) {
        redraw_(std::nullopt);
    }
}

} // namespace mirelon
