// SPDX-License-Identifier: MIT
// The conversion as one IEC 61131-3 Structured Text assignment between the LREAL variables Entree
// and Sortie, ready to paste into a PLC editor whatever the user's locale.
#pragma once

#include "conversion/ScaleSnapshot.h"

#include <string>

namespace mirelon {

// The shortest literal that reads back to the same double: always a "." with a digit after it, an
// exponent where the number needs one, negative numbers in parentheses ("4.0", "1.0E-6", "(-10.0)").
// A field can hold an infinity, which no literal writes: it is held at the largest double of its
// sign, and a value that is no number becomes 0.0.
std::string IecRealLiteral(double value);

// "Sortie := (Entree - A) * (Y - X) / (B - A) + X;" with " + offset" before the ";" when the offset
// is not 0.
std::string StructuredTextFormula(const ScaleSnapshot& snapshot);

} // namespace mirelon
