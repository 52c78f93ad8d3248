// SPDX-License-Identifier: MIT
// The number texts of the calculator field: its display format when it does not have the focus,
// its editing form, and the characters that may form a number.
#pragma once

#include "number/NumberText.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace mirelon {

// "### ### ##0.00;-### ### ##0.00;0": groups of three digits split by spaces, two decimals, and a
// plain "0" for a value that rounds to zero.
std::u16string CalcDisplayText(double value, NumberSeparators separators);

// The shortest plain form, as the field shows it while the user edits it.
std::u16string CalcEditText(double value, NumberSeparators separators);

// The number an editing text stands for; an empty text, a lone sign or separator read as 0.
double CalcTextValue(std::u16string_view text, NumberSeparators separators);

// Digits, one decimal separator (not in front of the sign), a minus sign in first place.
bool CalcAcceptsCharacter(char16_t key, std::u16string_view text, std::size_t position,
                          NumberSeparators separators);

} // namespace mirelon
