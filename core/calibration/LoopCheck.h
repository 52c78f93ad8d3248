// SPDX-License-Identifier: MIT
// The arithmetic of a loop check: known inputs applied at set points across the input scale, the
// output the conversion expects there, and each reading's error in percent of the output span,
// judged against a tolerance as the error is shown, with two decimals.
#pragma once

#include "calibration/TransferFunction.h"
#include "conversion/Scales.h"
#include "conversion/SetPoints.h"

#include <optional>
#include <span>

namespace mirelon {

// What the instrument should output for this input. On the straight line (a sensor input's too),
// what the result field shows for it: the forward conversion, offset left out.
double ExpectedOutput(const Scales& scales, double appliedInput, const TransferFunction& transfer = {});

// (reading - expected) / (Y - X) * 100, formed at extended precision and rounded once; none for an
// output scale without a positive span.
std::optional<double> SpanErrorPercent(const Scales& scales, double reading, double expected);

// The error as shown: rounded half away from zero to two decimals on its shortest decimal form.
double ShownError(double error);

// The shown error of a reading at an applied input. On the straight line (a sensor input's too) it
// is worked out exactly from the decimals of the scales, the applied input and the reading, so that
// an error half-way between two shown values rounds away from zero as on paper: 12.02 read at 12 on
// a 4 to 20 output is +0.125 %, shown +0.13. Elsewhere, and where those decimals are too long for
// exact arithmetic, it is ShownError() of SpanErrorPercent(). None as SpanErrorPercent() gives none.
std::optional<double> ShownReadingError(const Scales& scales, const TransferFunction& transfer,
                                        double applied, double reading);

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
