// SPDX-License-Identifier: MIT
#include "calibration/ShownErrorText.h"

#include <cmath>

namespace mirelon {

namespace {
constexpr DisplayFormat kErrorFormat{2, 2};
}

std::u16string ShownErrorText(double shownError, NumberSeparators separators) {
    const std::u16string digits = FormatNumber(std::fabs(shownError), kErrorFormat, separators);
    if (shownError == 0.0) {
        return digits;
    }
    return (shownError < 0 ? u"-" : u"+") + digits;
}

} // namespace mirelon
