// SPDX-License-Identifier: MIT
// Drift since the previous check: at each set point, this check's as-found error minus the as-left
// error the previous check ended on, both as shown. It is only meaningful on the same loop, so it
// is blank when the scales, their units or the set points differ.
#pragma once

#include "calibration/LoopCheck.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace mirelon {

struct PointError {
    SetPoint point;
    std::optional<double> shownError;
};

// One phase of a check, as drift compares it.
struct CheckErrors {
    Scales scales;
    std::u16string inputUnit;
    std::u16string outputUnit;
    std::vector<PointError> points;
};

// One entry a point of `asFound`, shown with two decimals; all blank without a comparable previous
// check, and blank at a point where either error is missing.
std::vector<std::optional<double>> Drift(const CheckErrors& asFound,
                                         const std::optional<CheckErrors>& previousAsLeft);

// The drift of largest magnitude, with its sign; none when every point is blank.
std::optional<double> LargestDrift(std::span<const std::optional<double>> drifts);

} // namespace mirelon
