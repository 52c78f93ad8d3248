// SPDX-License-Identifier: MIT
// A thermocouple's reference function evaluated at extended precision, reference junction at 0 °C.
#pragma once

#include "sensors/SensorCurve.h"

namespace mirelon {

// The piece that covers `celsius` (the first one at a join); past the last piece, the last one.
CurvePoint ThermocoupleCurve(SensorType type, long double celsius);

} // namespace mirelon
