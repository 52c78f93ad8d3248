// SPDX-License-Identifier: MIT
// Platinum resistance thermometers of IEC 60751: the Callendar-Van Dusen equation.
#pragma once

#include "sensors/SensorCurve.h"

namespace mirelon {

// R0 (1 + A t + B t² + C (t - 100) t³), C only below 0 °C.
CurvePoint RtdCurve(long double r0, long double celsius);

} // namespace mirelon
