// SPDX-License-Identifier: MIT
// Temperature to signal and back for every sensor, the one implementation the command line, the
// windows and the copies share. Out of a sensor's range is an error that names the range.
#pragma once

#include "sensors/SensorType.h"

namespace mirelon {

// Ω or mV at `celsius`. For a thermocouple whose reference junction is at `coldJunction` °C, the
// signal is E(t) - E(coldJunction); an RTD has no reference junction and ignores it. Formed at
// extended precision and rounded once.
double SensorSignal(SensorType type, double celsius, double coldJunction = 0.0);

// The temperature whose signal is `signal`: the root of the sensor's curve (for a thermocouple,
// at signal + E(coldJunction)), within 1e-9 °C. Type B only from 0.291 mV, reference junction
// included: below, a signal has two temperatures.
double SensorCelsius(SensorType type, double signal, double coldJunction = 0.0);

// The signals SensorCelsius converts with the reference junction at `coldJunction` °C, ends included.
struct SignalRange {
    double lowest;
    double highest;
};
SignalRange SensorSignalRange(SensorType type, double coldJunction = 0.0);

} // namespace mirelon
