// SPDX-License-Identifier: MIT
// What a reference standard's certificate states of the two functions it serves in a loop check:
// setting or measuring the applied input, and measuring the instrument's output. Each is a
// percentage of the value plus a constant, in a unit, at the certificate's coverage factor.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace mirelon {

struct StandardFunction {
    double percentOfValue = 0.0;
    double constant = 0.0;
    std::u16string unit;
    bool operator==(const StandardFunction&) const = default;
};

struct StandardAccuracy {
    std::optional<StandardFunction> input;  // none: not specified
    std::optional<StandardFunction> output; // none: not specified
    double coverageFactor = 2.0;
    bool operator==(const StandardAccuracy&) const = default;
};

// (percentOfValue / 100 * |value| + constant) / coverageFactor, in the function's unit.
double StandardUncertainty(const StandardFunction& function, double value, double coverageFactor);

enum class AccuracyProblem { None, NotANumber, Negative, NoUnit, NotPositive };

struct StandardFunctionReading {
    AccuracyProblem problem = AccuracyProblem::None;
    std::optional<StandardFunction> function; // none when both numbers are blank, or on a problem
};

// Each number in the strict measurement syntax, not negative; one left blank counts as 0, both
// blank leave the function not specified. A specified function needs a unit to be matched against
// the instrument's.
StandardFunctionReading ReadStandardFunction(std::u16string_view percentText,
                                             std::u16string_view constantText, std::u16string_view unit);

struct CoverageFactorReading {
    AccuracyProblem problem = AccuracyProblem::None;
    double factor = 2.0;
};

// Blank gives 2; otherwise a positive number.
CoverageFactorReading ReadCoverageFactor(std::u16string_view text);

} // namespace mirelon
