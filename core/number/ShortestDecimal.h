// SPDX-License-Identifier: MIT
// A finite double as its shortest decimal form, digits times a power of ten: 12.02 is 1202 x 10^-2.
// A number typed with at most 15 significant digits and read to the nearest double comes back as
// typed, so arithmetic on these digits is arithmetic on the typed decimals.
#pragma once

#include <cstdint>
#include <optional>

namespace mirelon {

struct ShortestDecimal {
    std::int64_t digits = 0; // with the sign
    int exponent = 0;
};

// None for an infinity or a NaN.
std::optional<ShortestDecimal> ShortestDecimalOf(double value);

} // namespace mirelon
