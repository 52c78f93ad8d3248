// SPDX-License-Identifier: MIT
#include "sensors/ShownRange.h"

#include <cmath>

namespace mirelon {

double RoundedInward(double value, int decimals, bool upward) {
    const double scale = std::pow(10.0, decimals);
    double places = std::round(value * scale);
    if (upward && places / scale < value) {
        places += 1.0;
    } else if (!upward && places / scale > value) {
        places -= 1.0;
    }
    return places / scale;
}

} // namespace mirelon
