// SPDX-License-Identifier: MIT
#include "number/ShortestDecimal.h"

#include <charconv>
#include <cmath>

namespace mirelon {

std::optional<ShortestDecimal> ShortestDecimalOf(double value) {
    if (!std::isfinite(value)) {
        return std::nullopt;
    }
    char text[32];
    const char* const end = std::to_chars(text, text + sizeof text, std::fabs(value)).ptr;
    // At most 17 significant digits: they fit the digits' 63 bits.
    ShortestDecimal decimal;
    const char* c = text;
    for (bool fraction = false; c != end && *c != 'e'; ++c) {
        if (*c == '.') {
            fraction = true;
            continue;
        }
        decimal.digits = decimal.digits * 10 + (*c - '0');
        decimal.exponent -= fraction ? 1 : 0;
    }
    if (c != end) {
        int power = 0;
        const char* const powerStart = c + 1 + (c[1] == '+' ? 1 : 0);
        std::from_chars(powerStart, end, power);
        decimal.exponent += power;
    }
    if (value < 0) {
        decimal.digits = -decimal.digits;
    }
    return decimal;
}

} // namespace mirelon
