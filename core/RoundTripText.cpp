// SPDX-License-Identifier: MIT
#include "RoundTripText.h"

#include <array>
#include <charconv>

namespace mirelon {

namespace {
constexpr int kLowestPlainExponent = -5;
constexpr int kFirstScientificExponent = 16;
} // namespace

std::string RoundTripText(double value) {
    std::array<char, 400> buf{};
    const auto scientific =
        std::to_chars(buf.data(), buf.data() + buf.size(), value, std::chars_format::scientific);
    const std::string text(buf.data(), scientific.ptr);
    if (text.find('e') == std::string::npos) {
        return text; // "inf", "-inf", "nan"
    }
    const int exponent = std::stoi(text.substr(text.find('e') + 1));
    if (value != 0.0 && (exponent < kLowestPlainExponent || exponent >= kFirstScientificExponent)) {
        return text;
    }
    const auto plain = std::to_chars(buf.data(), buf.data() + buf.size(), value, std::chars_format::fixed);
    return std::string(buf.data(), plain.ptr);
}

std::u16string RoundTripText(double value, NumberSeparators separators) {
    std::u16string text;
    for (const char c : RoundTripText(value)) {
        text.push_back(c == '.' ? separators.decimal : static_cast<char16_t>(c));
    }
    return text;
}

} // namespace mirelon
