// SPDX-License-Identifier: MIT
#include "calibration/ShownErrorText.h"

#include <cmath>

namespace mirelon {

namespace {
constexpr DisplayFormat kErrorFormat{2, 2};
}

std::u16string ShownErrorText(double shownError, NumberSeparators separators) {
    const std::u16string digits = ShownMagnitudeText(std::fabs(shownError), separators);
    if (shownError == 0.0) {
        return digits;
    }
    return (shownError < 0 ? u"-" : u"+") + digits;
}

std::u16string ShownMagnitudeText(double shownMagnitude, NumberSeparators separators) {
    return FormatNumber(shownMagnitude, kErrorFormat, separators);
}

} // namespace mirelon
