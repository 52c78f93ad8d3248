// SPDX-License-Identifier: MIT
#include "sensors/SquareRootScale.h"

#include <cmath>

namespace mirelon {

double SquareRootConversion(double a, double b, double x, double y, double v, double cutoffPercent) {
    using Extended = long double;
    const Extended span = Extended{b} - a;
    if (!(span > 0.0L)) {
        return 0.0;
    }
    const Extended rise = Extended{v} - a;
    // Below the cutoff is sqrt(rise / span) < P / 100, compared squared and multiplied out, so that
    // an input exactly at the cutoff is not lost to a rounded square root.
    if (rise <= 0.0L || rise * 10000.0L < Extended{cutoffPercent} * cutoffPercent * span) {
        return x;
    }
    return static_cast<double>(x + (Extended{y} - x) * std::sqrt(rise / span));
}

} // namespace mirelon
