#include "ScaleMath.h"

#include <algorithm>
#include <limits>

namespace mirelon {

namespace {
using Extended = long double;

double Round(Extended value) {
    return static_cast<double>(value);
}

// (num / den, rounded) + offset, rounded; 0 when den is not positive (or not a number).
double ScaleThrough(double num, double den, double offset) {
    if (!(den > 0.0)) {
        return 0.0;
    }
    return Round(Extended{Round(Extended{num} / den)} + offset);
}
} // namespace

double ForwardConversion(double a, double b, double x, double y, double v) {
    const double num = Round((Extended{y} - x) * (Extended{v} - a));
    const double den = Round(Extended{b} - a);
    return ScaleThrough(num, den, x);
}

double BackwardConversion(double a, double b, double x, double r, double v) {
    const double num = Round((Extended{r} - x) * (Extended{b} - a));
    const double den = Round(Extended{v} - a);
    return ScaleThrough(num, den, x);
}

double FinalValue(long double offset, double r) {
    return Round(offset + r);
}

double OutputSpan(double x, double y) {
    return Round(Extended{y} - x);
}

double LowerLimitAbove(double minimum) {
    return Round(Extended{minimum} + ScaleGap);
}

double UpperLimitBelow(double maximum) {
    return Round(Extended{maximum} - ScaleGap);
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
