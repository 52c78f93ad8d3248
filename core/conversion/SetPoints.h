// SPDX-License-Identifier: MIT
// The set points of a check across the input scale, 5 or 11 of them, and the input at each: what
// the copied conversion table and the calibration sheet both list.
#pragma once

#include "conversion/Scales.h"

#include <vector>

namespace mirelon {

enum class CheckPoints { Five, Eleven };

struct SetPoint {
    double percent = 0.0;
    bool descending = false; // a point of the way back down, for hysteresis
};

// 0 to 100 % by 25 or by 10; a round trip adds the way back down without repeating 100 %.
std::vector<SetPoint> SetPoints(CheckPoints points, bool roundTrip);

// A + (B - A) * percent / 100, formed at extended precision and rounded once, so that 0 % and 100 %
// give the bounds exactly.
double SetPointInput(const Scales& scales, double percent);

} // namespace mirelon
