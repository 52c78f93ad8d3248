// SPDX-License-Identifier: MIT
// The exact inverse of a sensor's curve: the temperature where the curve meets a signal, iterated
// to the root rather than read from an approximate inverse polynomial.
#pragma once

#include "sensors/SensorCurve.h"

namespace mirelon {

// A stretch of the curve over which it rises, with its values at both ends.
struct CurveBracket {
    long double low;
    long double high;
    long double lowValue;
    long double highValue;
};

// The temperature in the bracket where the curve meets `target`, which lies between the bracket's
// values: Newton's steps, with a halving of the bracket whenever a step would leave it.
long double InvertSensorCurve(SensorType type, long double target, CurveBracket bracket);

} // namespace mirelon
