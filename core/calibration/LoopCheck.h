// SPDX-License-Identifier: MIT
// The arithmetic of a loop check: known inputs applied at set points across the input scale, the
// output the conversion expects there, and each reading's error in percent of the output span,
// judged against a tolerance as the error is shown, with two decimals.
#pragma once

#include <optional>
#include <span>
#include <vector>

namespace mirelon {

// The input scale A to B and the output scale X to Y of the main window.
struct LoopScales {
    double a = 0.0;
    double b = 100.0;
    double x = 0.0;
    double y = 100.0;
};

enum class CheckPoints { Five, Eleven };

struct SetPoint {
    double percent = 0.0;
    bool descending = false; // a point of the way back down, for hysteresis
};

// 0 to 100 % by 25 or by 10; a round trip adds the way back down without repeating 100 %.
std::vector<SetPoint> SetPoints(CheckPoints points, bool roundTrip);

// A + (B - A) * percent / 100, formed at extended precision and rounded once.
double SetPointInput(const LoopScales& scales, double percent);

// What the result field shows for this input: the forward conversion, offset left out.
double ExpectedOutput(const LoopScales& scales, double appliedInput);

// (reading - expected) / (Y - X) * 100, formed at extended precision and rounded once; none for an
// output scale without a positive span.
std::optional<double> SpanErrorPercent(const LoopScales& scales, double reading, double expected);

// The error as shown: rounded half away from zero to two decimals on its shortest decimal form.
double ShownError(double error);

// Whether an error, as shown, lies beyond the tolerance in magnitude; an error right at the
// tolerance passes.
bool ExceedsTolerance(double shownError, double tolerance);

struct Verdict {
    double largestError = 0.0; // the shown error of largest magnitude, with its sign
    bool conforming = true;
};

// None while a reading is missing (or cannot be judged).
std::optional<Verdict> Judge(std::span<const std::optional<double>> shownErrors, double tolerance);

} // namespace mirelon
