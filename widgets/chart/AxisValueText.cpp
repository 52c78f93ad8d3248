// SPDX-License-Identifier: MIT
#include "chart/AxisValueText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

namespace mirelon {

namespace {
constexpr int kMaxDecimals = 3;
constexpr int kSignificantDigits = 15; // as many as every double reads back unchanged

// A label stands a whole number of steps from the maximum; where the step has no exact binary form,
// the digits of a double beyond the fifteenth are that rounding alone (3.6620000000000003E+307).
std::string SignificantDigits(double value) {
    std::array<char, 32> digits{};
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), value,
                                       std::chars_format::scientific, kSignificantDigits - 1);
    return {digits.data(), written.ptr};
}

// Digits that round beyond the largest double are shown as they are, in the scientific form of the
// other huge labels ("1.79769313486232E+308"), rather than as the double's seventeen digits.
std::u16string ScientificText(std::string digits, NumberSeparators separators) {
    const std::size_t exponent = digits.find('e');
    const std::size_t lastDigit = digits.find_last_not_of('0', exponent - 1);
    digits.erase(digits[lastDigit] == '.' ? lastDigit : lastDigit + 1, exponent - lastDigit - 1);
    std::replace(digits.begin(), digits.end(), 'e', 'E');
    return WithDecimalSeparator(digits, separators);
}
} // namespace

std::u16string FormatAxisValue(double value, NumberSeparators separators) {
    double rounded = value; // infinities and NaN as they are
    if (std::isfinite(value)) {
        const std::string digits = SignificantDigits(value);
        if (std::from_chars(digits.data(), digits.data() + digits.size(), rounded).ec ==
            std::errc::result_out_of_range) {
            return ScientificText(digits, separators);
        }
    }
    std::u16string text = FormatNumber(rounded, DisplayFormat{0, kMaxDecimals}, separators);
    const std::u16string plainChars = u"-0123456789" + std::u16string(1, separators.decimal);
    if (text.find_first_not_of(plainChars) != std::u16string::npos) {
        return text; // infinities, NaN and the scientific form of huge magnitudes stay ungrouped
    }
    GroupThousands(text, std::min(text.find(separators.decimal), text.size()), separators.group);
    return text;
}

} // namespace mirelon
