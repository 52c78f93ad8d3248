// SPDX-License-Identifier: MIT
#include "uncertainty/ReadingResolution.h"

#include "number/MeasurementText.h"
#include "number/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <string>

namespace mirelon {

namespace {

// Beyond this a power of ten is no double anyway; the cap keeps the count from overflowing.
constexpr long long kExponentCap = 100000;

long long Capped(long long exponent) {
    return std::max(-kExponentCap, std::min(kExponentCap, exponent));
}

} // namespace

std::optional<double> ReadingResolution(std::u16string_view text) {
    if (!ReadMeasurement(text).IsNumber()) {
        return std::nullopt;
    }
    const std::size_t mark = text.find_first_of(u"eE");
    const std::u16string_view mantissa = text.substr(0, mark);
    const std::size_t separator = mantissa.find_first_of(u".,");
    const long long decimals =
        separator == std::u16string_view::npos ? 0 : static_cast<long long>(mantissa.size() - separator - 1);
    long long exponent = 0;
    if (mark != std::u16string_view::npos) {
        const std::u16string_view digits = text.substr(mark + 1);
        const bool negative = digits.front() == u'-';
        for (const char16_t c : digits) {
            if (IsDigit(c)) {
                exponent = Capped(exponent * 10 + (c - u'0'));
            }
        }
        exponent = negative ? -exponent : exponent;
    }
    // Read from its decimal text, so that 0.001 is the double nearest to one thousandth.
    const std::string power = "1e" + std::to_string(exponent - decimals);
    double resolution = 0.0;
    const auto [end, error] = std::from_chars(power.data(), power.data() + power.size(), resolution);
    if (error == std::errc::result_out_of_range && exponent - decimals < 0) {
        return 0.0;
    }
    if (error != std::errc() || !std::isfinite(resolution)) {
        return std::nullopt;
    }
    return resolution;
}

double ResolutionUncertainty(double resolution) {
    return resolution / (2 * std::numbers::sqrt3);
}

} // namespace mirelon
