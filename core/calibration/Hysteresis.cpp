// SPDX-License-Identifier: MIT
#include "calibration/Hysteresis.h"

#include <algorithm>
#include <cmath>

namespace mirelon {

std::optional<double> Hysteresis(std::span<const PointError> errors) {
    std::optional<double> largest;
    for (const PointError& down : errors) {
        if (!down.point.descending) {
            continue;
        }
        const auto up = std::find_if(errors.begin(), errors.end(), [&down](const PointError& e) {
            return !e.point.descending && e.point.percent == down.point.percent;
        });
        if (up == errors.end()) {
            continue;
        }
        if (!up->shownError || !down.shownError) {
            return std::nullopt;
        }
        // Both errors have two decimals; rounding the difference again drops the binary residue.
        const double difference = ShownError(std::fabs(*up->shownError - *down.shownError));
        largest = std::max(largest.value_or(0.0), difference);
    }
    return largest;
}

} // namespace mirelon
