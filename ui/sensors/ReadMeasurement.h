// SPDX-License-Identifier: MIT
// The number a technician types into a measurement field: an optional sign, digits with at most one
// decimal point typed as "," or "." whatever the locale, an optional exponent, and nothing else.
#pragma once

#include <optional>
#include <string_view>

namespace mirelon {

// None for any other text, and for a magnitude a double cannot hold (1e400, 1e-400).
std::optional<double> ReadMeasurement(std::u16string_view text);

} // namespace mirelon
