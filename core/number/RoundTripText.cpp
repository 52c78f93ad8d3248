// SPDX-License-Identifier: MIT
#include "number/RoundTripText.h"

namespace mirelon {

namespace {
constexpr int kLowestPlainExponent = -5;
constexpr int kFirstScientificExponent = 16;
} // namespace

// Unlike the fields' full-precision text, read by other programs: a lower-case exponent outside the
// plain range, "-0" kept, and "inf" and "nan" as the C library spells them.
std::string RoundTripText(double value) {
    const std::string scientific = ShortestText(value, std::chars_format::scientific);
    const std::size_t e = scientific.find('e');
    if (e == std::string::npos) {
        return scientific; // "inf", "-inf", "nan"
    }
    const int exponent = std::stoi(scientific.substr(e + 1));
    if (value != 0.0 && (exponent < kLowestPlainExponent || exponent >= kFirstScientificExponent)) {
        return scientific;
    }
    return ShortestText(value, std::chars_format::fixed);
}

std::u16string RoundTripText(double value, NumberSeparators separators) {
    return WithDecimalSeparator(RoundTripText(value), separators);
}

} // namespace mirelon
