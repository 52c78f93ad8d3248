// SPDX-License-Identifier: MIT
// The shortest decimal text of a double that reads back to the same double, for texts that hand a
// number over to another program (a spreadsheet, a PLC editor, the settings file).
#pragma once

#include "number/NumberText.h"

#include <string>

namespace mirelon {

// Plain from 1e-5 up to below 1e16 in magnitude, and for 0; scientific beyond, where plain digits
// would run long: "6.25", "-0.1", "100000", "1e-06", "2.5e+20"; "inf", "-inf" and "nan" otherwise.
std::string RoundTripText(double value);

// The same text with the locale's decimal separator.
std::u16string RoundTripText(double value, NumberSeparators separators);

} // namespace mirelon
