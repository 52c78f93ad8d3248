// SPDX-License-Identifier: MIT
// The ITS-90 reference functions of the letter-designated thermocouples (NIST Monograph 175,
// IEC 60584-1): E = sum of c_i t^i in mV for t in °C, piece by piece across the range, plus for
// type K above 0 °C the term a0 exp(a1 (t - a2)²).
#pragma once

#include "sensors/SensorType.h"

#include <span>

namespace mirelon {

struct ExponentialTerm {
    long double a0;
    long double a1;
    long double a2;
};

struct ThermocouplePiece {
    double upTo; // °C: the piece covers from the previous piece's end (or the range's start) to here
    std::span<const long double> coefficients; // c0, c1, c2, ...
    const ExponentialTerm* exponential;
};

// The pieces of a thermocouple type's reference function, in rising order of temperature.
std::span<const ThermocouplePiece> ThermocouplePieces(SensorType type);

} // namespace mirelon
