// SPDX-License-Identifier: MIT
#include "checkrules/Drift.h"

#include <algorithm>
#include <cmath>

namespace mirelon {

namespace {
bool SameLoop(const CheckErrors& a, const CheckErrors& b) {
    const auto samePoint = [](const PointError& p, const PointError& q) {
        return p.point.percent == q.point.percent && p.point.descending == q.point.descending;
    };
    return a.scales.a == b.scales.a && a.scales.b == b.scales.b && a.scales.x == b.scales.x &&
           a.scales.y == b.scales.y && a.inputUnit == b.inputUnit && a.outputUnit == b.outputUnit &&
           std::equal(a.points.begin(), a.points.end(), b.points.begin(), b.points.end(), samePoint);
}
} // namespace

std::vector<std::optional<double>> Drift(const CheckErrors& asFound,
                                         const std::optional<CheckErrors>& previousAsLeft) {
    std::vector<std::optional<double>> drifts(asFound.points.size());
    if (!previousAsLeft || !SameLoop(asFound, *previousAsLeft)) {
        return drifts;
    }
    for (std::size_t i = 0; i < drifts.size(); ++i) {
        const std::optional<double>& now = asFound.points[i].shownError;
        const std::optional<double>& before = previousAsLeft->points[i].shownError;
        if (now && before) {
            // Both operands carry two decimals; rounding the difference drops the binary residue.
            drifts[i] = ShownError(*now - *before);
        }
    }
    return drifts;
}

std::optional<double> LargestDrift(std::span<const std::optional<double>> drifts) {
    std::optional<double> largest;
    for (const std::optional<double>& drift : drifts) {
        if (drift && (!largest || std::fabs(*drift) > std::fabs(*largest))) {
            largest = drift;
        }
    }
    return largest;
}

} // namespace mirelon
