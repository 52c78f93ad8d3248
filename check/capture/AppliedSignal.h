// SPDX-License-Identifier: MIT
// What a standard that sources sets at a point of the sheet: the applied input, or for a sensor
// input the ohms or millivolts to inject for it.
#pragma once

#include "calibration/CalibrationSheet.h"

#include <optional>

namespace mirelon {

// None where the applied input is no number; out of a sensor's range, the error naming the range.
std::optional<double> SignalToApply(const CalibrationSheet& sheet, std::size_t row);

} // namespace mirelon
