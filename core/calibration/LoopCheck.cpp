// SPDX-License-Identifier: MIT
#include "calibration/LoopCheck.h"

#include "conversion/ScaleMath.h"
#include "number/NumberText.h"
#include "sensors/SquareRootScale.h"

#include <cmath>

namespace mirelon {

namespace {
using Extended = long double;

constexpr NumberSeparators kPlainSeparators{u'.', u','};
constexpr DisplayFormat kTwoDecimals{2, 2};
} // namespace

double ExpectedOutput(const Scales& scales, double appliedInput, const TransferFunction& transfer) {
    if (transfer.kind == TransferKind::SquareRoot) {
        return SquareRootConversion(scales.a, scales.b, scales.x, scales.y, appliedInput,
                                    transfer.cutoffPercent);
    }
    return ForwardConversion(scales.a, scales.b, scales.x, scales.y, appliedInput);
}

std::optional<double> SpanErrorPercent(const Scales& scales, double reading, double expected) {
    const Extended span = Extended{scales.y} - scales.x;
    if (!(span > 0)) {
        return std::nullopt;
    }
    return static_cast<double>((Extended{reading} - expected) / span * 100);
}

double ShownError(double error) {
    if (!std::isfinite(error)) {
        return error;
    }
    // Judging the very digits the sheet shows keeps a cell's mark and its text in agreement.
    return ReadNumber(FormatNumber(error, kTwoDecimals, kPlainSeparators), kPlainSeparators).value;
}

bool ExceedsTolerance(double shownError, double tolerance) {
    return std::fabs(shownError) > tolerance;
}

std::optional<Verdict> Judge(std::span<const std::optional<double>> shownErrors, double tolerance) {
    if (shownErrors.empty()) {
        return std::nullopt;
    }
    Verdict verdict;
    for (const std::optional<double>& error : shownErrors) {
        if (!error) {
            return std::nullopt;
        }
        if (std::fabs(*error) > std::fabs(verdict.largestError)) {
            verdict.largestError = *error;
        }
        verdict.conforming = verdict.conforming && !ExceedsTolerance(*error, tolerance);
    }
    return verdict;
}

} // namespace mirelon
