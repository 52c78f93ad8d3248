// SPDX-License-Identifier: MIT
#include "uncertainty/StandardAccuracy.h"

#include "number/MeasurementText.h"

#include <cmath>

namespace mirelon {

namespace {

bool IsBlank(std::u16string_view text) {
    return text.find_first_not_of(u' ') == std::u16string_view::npos;
}

struct NumberReading {
    AccuracyProblem problem = AccuracyProblem::None;
    double value = 0.0;
};

// A blank text reads as 0.
NumberReading ReadNonNegative(std::u16string_view text) {
    if (IsBlank(text)) {
        return {};
    }
    const std::optional<double> value = MeasurementValue(text);
    if (!value) {
        return {AccuracyProblem::NotANumber, 0.0};
    }
    if (*value < 0) {
        return {AccuracyProblem::Negative, 0.0};
    }
    return {AccuracyProblem::None, *value};
}

} // namespace

double StandardUncertainty(const StandardFunction& function, double value, double coverageFactor) {
    return (function.percentOfValue / 100 * std::fabs(value) + function.constant) / coverageFactor;
}

StandardFunctionReading ReadStandardFunction(std::u16string_view percentText,
                                             std::u16string_view constantText, std::u16string_view unit) {
    if (IsBlank(percentText) && IsBlank(constantText)) {
        return {};
    }
    const NumberReading percent = ReadNonNegative(percentText);
    const NumberReading constant = ReadNonNegative(constantText);
    for (const NumberReading& reading : {percent, constant}) {
        if (reading.problem != AccuracyProblem::None) {
            return {reading.problem, std::nullopt};
        }
    }
    if (IsBlank(unit)) {
        return {AccuracyProblem::NoUnit, std::nullopt};
    }
    return {AccuracyProblem::None, StandardFunction{percent.value, constant.value, std::u16string(unit)}};
}

CoverageFactorReading ReadCoverageFactor(std::u16string_view text) {
    if (IsBlank(text)) {
        return {};
    }
    const std::optional<double> factor = MeasurementValue(text);
    if (!factor) {
        return {AccuracyProblem::NotANumber, 0.0};
    }
    if (!(*factor > 0)) {
        return {AccuracyProblem::NotPositive, 2.0};
    }
    return {AccuracyProblem::None, *factor};
}

} // namespace mirelon
