// SPDX-License-Identifier: MIT
// The strict number syntax of a measurement, an applied input or a tolerance written into a record:
// an optional sign, digits with at most one decimal point typed as "," or "." whatever the locale,
// and an optional exponent; nothing else, and never a group separator. White space around the number
// (any Unicode space, a line end) is dropped, as a paste brings it; any other invisible or control
// character is refused by name. The main window's fields keep their own, wider syntax (NumberText.h).
#pragma once

#include <optional>
#include <string>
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
    InvisibleCharacter,
    BeyondRange,
    NotANumber,
};

struct MeasurementReading {
    MeasurementProblem problem = MeasurementProblem::None;
    double value = 0.0;     // finite; 0 unless the problem is None
    char32_t character = 0; // the refused character, for InvisibleCharacter
    bool IsNumber() const { return problem == MeasurementProblem::None; }
};

MeasurementReading ReadMeasurement(std::u16string_view text);
// The value alone: none for a text that is not such a number.
std::optional<double> MeasurementValue(std::u16string_view text);

// The text without the white space around it, as a record keeps it; none when it holds a control
// or invisible character, which is never kept.
std::optional<std::u16string> MeasurementTextToKeep(std::u16string_view text);

// A control character, or a format character that draws nothing (a zero-width space or joiner, a
// direction mark or override, the byte-order mark, a tag): it makes a text look like what it is not.
bool IsInvisibleCharacter(char32_t c);

// Why a text is not a number, in a few words ("signe sans chiffres", "caractère invisible U+200B");
// empty for None, Empty and a text with no more particular reason.
std::u16string ProblemText(const MeasurementReading& reading);

} // namespace mirelon
