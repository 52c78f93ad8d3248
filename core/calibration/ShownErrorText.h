// SPDX-License-Identifier: MIT
// An error in percent of the output span as the sheet and the history show it: two decimals and a
// sign unless it is zero ("+0.60", "-1.25", "0.00").
#pragma once

#include "number/NumberText.h"

#include <string>

namespace mirelon {

std::u16string ShownErrorText(double shownError, NumberSeparators separators);
// A size that has no sign, a hysteresis: two decimals alone ("0.15").
std::u16string ShownMagnitudeText(double shownMagnitude, NumberSeparators separators);

} // namespace mirelon
