// SPDX-License-Identifier: MIT
#include "sensors/Rtd.h"

namespace mirelon {

namespace {
constexpr long double kA = 3.9083e-3L;
constexpr long double kB = -5.775e-7L;
constexpr long double kCBelowZero = -4.183e-12L;
} // namespace

CurvePoint RtdCurve(long double r0, long double celsius) {
    const long double t = celsius;
    const long double c = t < 0.0L ? kCBelowZero : 0.0L;
    const long double ratio = 1.0L + t * (kA + t * (kB + c * t * (t - 100.0L)));
    const long double slope = kA + t * (2.0L * kB + c * t * (4.0L * t - 300.0L));
    return {r0 * ratio, r0 * slope};
}

} // namespace mirelon
