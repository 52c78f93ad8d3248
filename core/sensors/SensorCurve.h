// SPDX-License-Identifier: MIT
// A sensor's signal as a function of temperature, at extended precision and with its slope, for
// the conversions to round once and for the inverse to iterate on. No range check here.
#pragma once

#include "sensors/SensorType.h"

namespace mirelon {

struct CurvePoint {
    long double value; // Ω or mV
    long double slope; // per °C
};

CurvePoint SensorCurve(SensorType type, long double celsius);

} // namespace mirelon
