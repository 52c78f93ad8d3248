// SPDX-License-Identifier: MIT
// The text of a ruler label: thousands grouped, at most three decimals and fifteen significant digits,
// the given separators.
#pragma once

#include "number/NumberText.h"

#include <string>

namespace mirelon {

std::u16string FormatAxisValue(double value, NumberSeparators separators);

} // namespace mirelon
