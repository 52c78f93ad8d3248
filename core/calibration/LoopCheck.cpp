// SPDX-License-Identifier: MIT
#include "calibration/LoopCheck.h"

#include "conversion/ScaleMath.h"
#include "number/NumberText.h"

#include <cmath>

namespace mirelon {

namespace {
using Extended = long double;

constexpr NumberSeparators kPlainSeparators{u'.', u','};
constexpr DisplayFormat kTwoDecimals{2, 2};
} // namespace

std::vector<SetPoint> SetPoints(CheckPoints points, bool roundTrip) {
    const int step = points == CheckPoints::Five ? 25 : 10;
    std::vector<SetPoint> result;
    for (int percent = 0; percent <= 100; percent += step) {
        result.push_back({static_cast<double>(percent), false});
    }
    if (roundTrip) {
        for (int percent = 100 - step; percent >= 0; percent -= step) {
            result.push_back({static_cast<double>(percent), true});
        }
    }
    return result;
}

double SetPointInput(const LoopScales& scales, double percent) {
    return static_cast<double>(Extended{scales.a} + (Extended{scales.b} - scales.a) * percent / 100);
}

double ExpectedOutput(const LoopScales& scales, double appliedInput) {
    return ForwardConversion(scales.a, scales.b, scales.x, scales.y, appliedInput);
}

std::optional<double> SpanErrorPercent(const LoopScales& scales, double reading, double expected) {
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
