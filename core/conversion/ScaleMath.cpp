// SPDX-License-Identifier: MIT
#include "conversion/ScaleMath.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace mirelon {

namespace {
using Extended = long double;

double Round(Extended value) {
    return static_cast<double>(value);
}

// A named rounding point overflows when a finite value rounds to an infinite double.
bool Overflows(Extended value) {
    return std::isfinite(value) && std::isinf(Round(value));
}

// (num / den, rounded) + offset, rounded, with num and den rounded first; 0 when den is not positive
// (or not a number). Where one of those rounding points overflows, the value is formed at extended
// precision and rounded once, so that a small result of huge factors stays finite.
double ScaleThrough(Extended num, Extended den, double offset) {
    const double roundedDen = Round(den);
    if (!(roundedDen > 0.0)) {
        return 0.0;
    }
    const Extended quotient = Extended{Round(num)} / roundedDen;
    if (Overflows(num) || Overflows(den) || Overflows(quotient)) {
        return Round(num / den + offset);
    }
    return Round(Extended{Round(quotient)} + offset);
}
} // namespace

double ForwardConversion(double a, double b, double x, double y, double v) {
    return ScaleThrough((Extended{y} - x) * (Extended{v} - a), Extended{b} - a, x);
}

double BackwardConversion(double a, double b, double x, double r, double v) {
    return ScaleThrough((Extended{r} - x) * (Extended{b} - a), Extended{v} - a, x);
}

double FinalValue(long double offset, double r) {
    return Round(offset + r);
}

double OutputSpan(double x, double y) {
    return Round(Extended{y} - x);
}

double LowerLimitAbove(double minimum) {
    return Round(Extended{minimum} + kScaleGap);
}

double UpperLimitBelow(double maximum) {
    return Round(Extended{maximum} - kScaleGap);
}

float SliderBound(double bound) {
    constexpr double limit = std::numeric_limits<float>::max() / 2.0;
    return static_cast<float>(std::clamp(bound, -limit, limit));
}

int ResolutionSteps(int itemIndex) {
    switch (itemIndex) {
    case 1:
        return 10000;
    case 2:
        return 100000;
    default:
        return 1000;
    }
}

} // namespace mirelon
