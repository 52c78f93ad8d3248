// SPDX-License-Identifier: MIT
#include "conversion/SetPoints.h"

namespace mirelon {

std::vector<SetPoint> SetPoints(CheckPoints points, bool roundTrip) {
    const int step = points == CheckPoints::Five ? 25 : 10;
    std::vector<SetPoint> result;
    for (int percent = 0; percent <= 100; percent += step) {
        result.push_back({static_cast<double>(percent), false});
    }
    if (roundTrip) {
        for (int percent = 100 - step; percent >= 0; percent -= step) {
            result.push_back({static_cast<double>(percent), true});
        }
    }
    return result;
}

double SetPointInput(const Scales& scales, double percent) {
    using Extended = long double;
    return static_cast<double>(Extended{scales.a} + (Extended{scales.b} - scales.a) * percent / 100);
}

} // namespace mirelon
