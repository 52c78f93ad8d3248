// SPDX-License-Identifier: MIT
#include "uncertainty/ShownUncertainty.h"

#include "uncertainty/ShownDigits.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace mirelon {

namespace {

constexpr DisplayFormat kOneDecimal{1, 1};
// Beyond this a ratio has no tenths to round away.
constexpr double kWholeRatios = 1e15;

double FromText(const std::string& text) {
    double value = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

} // namespace

double ShownUncertaintyPercent(double percentOfSpan) {
    if (!(percentOfSpan > 0) || !std::isfinite(percentOfSpan)) {
        return percentOfSpan;
    }
    // Rounded up on the decimal digits, not on the double: 0.024 is a hair above 0.024 in binary.
    const std::string text = ShownDigitsText(percentOfSpan);
    const std::size_t mark = text.find('e');
    int leading = (text[0] - '0') * 10 + (text[2] - '0');
    int exponent = std::stoi(text.substr(mark + 1)) - 1;
    if (text.find_first_not_of('0', 3) < mark) {
        ++leading;
    }
    if (leading == 100) {
        leading = 10;
        ++exponent;
    }
    return FromText(std::to_string(leading) + "e" + std::to_string(exponent));
}

std::optional<double> TestUncertaintyRatio(double tolerance, std::span<const double> shownPercents) {
    if (shownPercents.empty()) {
        return std::nullopt;
    }
    const double largest = *std::max_element(shownPercents.begin(), shownPercents.end());
    if (!(largest > 0)) {
        return std::nullopt;
    }
    const double ratio = ShownDigits(tolerance / largest);
    if (!(std::fabs(ratio) < kWholeRatios)) {
        return ratio;
    }
    // On the snapped decimals, half-way tenths away from zero; the tenths divided out of a whole
    // number are the doubles nearest to their decimals.
    return static_cast<double>(std::llround(ShownDigits(ratio * 10))) / 10;
}

std::u16string RatioText(double ratio, NumberSeparators separators) {
    return FormatNumber(ratio, kOneDecimal, separators) + u":1";
}

bool IsLowRatio(double ratio) {
    return ratio < kLowestSoundRatio;
}

} // namespace mirelon
