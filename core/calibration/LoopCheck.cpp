// SPDX-License-Identifier: MIT
#include "calibration/LoopCheck.h"

#include "conversion/ScaleMath.h"
#include "number/NumberText.h"
#include "number/ShortestDecimal.h"
#include "sensors/SquareRootScale.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace mirelon {

namespace {
using Extended = long double;

constexpr NumberSeparators kPlainSeparators{u'.', u','};
constexpr DisplayFormat kTwoDecimals{2, 2};

__extension__ typedef __int128 Wide;

bool Multiplied(Wide& product, Wide left, Wide right) {
    return !__builtin_mul_overflow(left, right, &product);
}

bool Subtracted(Wide& difference, Wide left, Wide right) {
    return !__builtin_sub_overflow(left, right, &difference);
}

// a, b, x, y, the applied input and the reading as integers of one common power of ten.
std::optional<std::array<Wide, 6>> CommonDecimals(const std::array<double, 6>& values) {
    std::array<ShortestDecimal, 6> decimals;
    int exponent = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const std::optional<ShortestDecimal> decimal = ShortestDecimalOf(values[i]);
        if (!decimal) {
            return std::nullopt;
        }
        decimals[i] = *decimal;
        exponent = i == 0 ? decimal->exponent : std::min(exponent, decimal->exponent);
    }
    std::array<Wide, 6> integers;
    for (std::size_t i = 0; i < values.size(); ++i) {
        integers[i] = decimals[i].digits;
        for (int shift = decimals[i].exponent - exponent; shift > 0; --shift) {
            if (!Multiplied(integers[i], integers[i], 10)) {
                return std::nullopt;
            }
        }
    }
    return integers;
}

// 100 (R - x) / (y - x) - 100 (A - a) / (b - a) in hundredths, rounded half away from zero; none
// where a step leaves 128 bits, or a span is not positive.
std::optional<double> ExactLinearError(const Scales& scales, double applied, double reading) {
    const std::optional<std::array<Wide, 6>> decimals =
        CommonDecimals({scales.a, scales.b, scales.x, scales.y, applied, reading});
    if (!decimals) {
        return std::nullopt;
    }
    const auto [a, b, x, y, appliedInput, read] = *decimals;
    Wide inputSpan = 0, outputSpan = 0, readOffset = 0, appliedOffset = 0;
    Wide readPart = 0, appliedPart = 0, numerator = 0, denominator = 0;
    if (!Subtracted(inputSpan, b, a) || !Subtracted(outputSpan, y, x) || !(inputSpan > 0) ||
        !(outputSpan > 0) || !Subtracted(readOffset, read, x) ||
        !Subtracted(appliedOffset, appliedInput, a) || !Multiplied(readPart, readOffset, inputSpan) ||
        !Multiplied(appliedPart, appliedOffset, outputSpan) ||
        !Subtracted(numerator, readPart, appliedPart) || !Multiplied(numerator, numerator, 10000) ||
        !Multiplied(denominator, outputSpan, inputSpan)) {
        return std::nullopt;
    }
    const Wide magnitude = numerator < 0 ? -numerator : numerator;
    const Wide remainder = magnitude % denominator;
    const Wide hundredths = magnitude / denominator + (remainder >= denominator - remainder ? 1 : 0);
    if (hundredths == 0) {
        return 0.0;
    }
    const double shown = static_cast<double>(hundredths) / 100;
    return numerator < 0 ? -shown : shown;
}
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

std::optional<double> ShownReadingError(const Scales& scales, const TransferFunction& transfer,
                                        double applied, double reading) {
    if (transfer.kind != TransferKind::SquareRoot) {
        if (const std::optional<double> exact = ExactLinearError(scales, applied, reading)) {
            return exact;
        }
    }
    const std::optional<double> error =
        SpanErrorPercent(scales, reading, ExpectedOutput(scales, applied, transfer));
    return error ? std::optional<double>(ShownError(*error)) : std::nullopt;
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
