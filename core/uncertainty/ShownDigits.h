// SPDX-License-Identifier: MIT
// The decimals a shown value stands for, out of the double that carries it.
#pragma once

#include <string>

namespace mirelon {

// The value's first twelve significant digits in scientific form, "2.31000000000e-02". The digits
// beyond are the noise of binary arithmetic on short decimals (0.25 - 0.05 gives
// 0.19999999999999998): snapped off, a sum or a ratio of shown values compares and rounds as its
// decimals do. Finite values only.
std::string ShownDigitsText(double value);

// The double nearest to those digits; a value that is not finite as it is.
double ShownDigits(double value);

} // namespace mirelon
