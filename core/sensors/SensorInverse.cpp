// SPDX-License-Identifier: MIT
#include "sensors/SensorInverse.h"

#include <algorithm>
#include <cmath>

namespace mirelon {

namespace {
// Far below the 1e-6 °C asked of the inverse, and above the noise of the extended arithmetic.
constexpr long double kStepTolerance = 1e-12L;
// Halving alone narrows a bracket of a few thousand degrees below the tolerance in about 52 steps.
constexpr int kMaxSteps = 100;
} // namespace

long double InvertSensorCurve(SensorType type, long double target, CurveBracket bracket) {
    long double low = bracket.low;
    long double high = bracket.high;
    // The first guess on the straight line between the bracket's ends.
    long double t = std::clamp(
        low + (high - low) * (target - bracket.lowValue) / (bracket.highValue - bracket.lowValue), low, high);
    for (int step = 0; step < kMaxSteps; ++step) {
        const CurvePoint point = SensorCurve(type, t);
        const long double miss = point.value - target;
        if (miss == 0.0L) {
            return t;
        }
        (miss < 0.0L ? low : high) = t;
        long double next = t - miss / point.slope;
        if (!(next > low && next < high)) {
            next = low + (high - low) / 2.0L;
        }
        if (std::fabs(next - t) <= kStepTolerance) {
            return next;
        }
        t = next;
    }
    return t;
}

} // namespace mirelon
