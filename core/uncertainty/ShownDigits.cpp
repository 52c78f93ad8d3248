// SPDX-License-Identifier: MIT
#include "uncertainty/ShownDigits.h"

#include <array>
#include <charconv>
#include <cmath>

namespace mirelon {

namespace {
constexpr int kDigitsAfterTheFirst = 11;
} // namespace

std::string ShownDigitsText(double value) {
    std::array<char, 32> text{};
    const auto written = std::to_chars(text.data(), text.data() + text.size(), value,
                                       std::chars_format::scientific, kDigitsAfterTheFirst);
    return std::string(text.data(), written.ptr);
}

double ShownDigits(double value) {
    if (!std::isfinite(value)) {
        return value;
    }
    const std::string text = ShownDigitsText(value);
    double snapped = value;
    std::from_chars(text.data(), text.data() + text.size(), snapped);
    return snapped;
}

} // namespace mirelon
