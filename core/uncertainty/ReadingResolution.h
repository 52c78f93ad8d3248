// SPDX-License-Identifier: MIT
// The resolution a reading was typed with: one unit of its last digit.
#pragma once

#include <optional>
#include <string_view>

namespace mirelon {

// "12.040" gives 0.001, "12" gives 1, "1.2e3" gives 100, "12,5" gives 0.1; none for a text that is
// not a measurement (MeasurementText.h), or whose last digit stands beyond the doubles' range.
std::optional<double> ReadingResolution(std::u16string_view text);

// The standard uncertainty of that resolution, rho / (2 * sqrt(3)): a rectangular distribution
// one digit wide.
double ResolutionUncertainty(double resolution);

} // namespace mirelon
