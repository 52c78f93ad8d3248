// SPDX-License-Identifier: MIT
#include "chart/AxisValueText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace mirelon {

namespace {
constexpr int kMaxDecimals = 3;
constexpr int kSignificantDigits = 15; // as many as every double reads back unchanged

// A label stands a whole number of steps from the maximum; where the step has no exact binary form,
// the digits of a double beyond the fifteenth are that rounding alone (3.6620000000000003E+307).
double SignificantPart(double value) {
    if (!std::isfinite(value)) {
        return value;
    }
    std::array<char, 32> digits{};
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), value,
                                       std::chars_format::scientific, kSignificantDigits - 1);
    double rounded = value; // kept where the rounded digits lie beyond the largest double
    std::from_chars(digits.data(), written.ptr, rounded);
    return rounded;
}
} // namespace

std::u16string FormatAxisValue(double value, NumberSeparators separators) {
    std::u16string text = FormatNumber(SignificantPart(value), DisplayFormat{0, kMaxDecimals}, separators);
    const std::u16string plainChars = u"-0123456789" + std::u16string(1, separators.decimal);
    if (text.find_first_not_of(plainChars) != std::u16string::npos) {
        return text; // infinities, NaN and the scientific form of huge magnitudes stay ungrouped
    }
    GroupThousands(text, std::min(text.find(separators.decimal), text.size()), separators.group);
    return text;
}

} // namespace mirelon
