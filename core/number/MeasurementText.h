// SPDX-License-Identifier: MIT
// The strict number syntax of a measurement, an applied input or a tolerance written into a record:
// an optional sign, digits with at most one decimal point typed as "," or "." whatever the locale,
// and an optional exponent; nothing else, and never a group separator. The main window's fields keep
// their own, wider syntax (NumberText.h).
#pragma once

#include <optional>
#include <string_view>

namespace mirelon {

enum class MeasurementProblem {
    None,
    Empty,
    LoneSign,
    LoneSeparator,
    SecondSeparator,
    GroupSeparator,
    MultiplierLetter,
    BasePrefix,
    Percent,
    BeyondRange,
    NotANumber,
};

struct MeasurementReading {
    MeasurementProblem problem = MeasurementProblem::None;
    double value = 0.0; // finite; 0 unless the problem is None
    bool IsNumber() const { return problem == MeasurementProblem::None; }
};

MeasurementReading ReadMeasurement(std::u16string_view text);
// The value alone: none for a text that is not such a number.
std::optional<double> MeasurementValue(std::u16string_view text);

// Why a text is not a number, in a few words ("signe sans chiffres"); empty for None, Empty and a
// text with no more particular reason.
std::u16string_view ProblemText(MeasurementProblem problem);

} // namespace mirelon
