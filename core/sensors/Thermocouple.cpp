// SPDX-License-Identifier: MIT
#include "sensors/Thermocouple.h"

#include "sensors/ThermocoupleCoefficients.h"

#include <cmath>

namespace mirelon {

CurvePoint ThermocoupleCurve(SensorType type, long double celsius) {
    const std::span<const ThermocouplePiece> pieces = ThermocouplePieces(type);
    const ThermocouplePiece* piece = &pieces.back();
    for (const ThermocouplePiece& candidate : pieces) {
        if (celsius <= candidate.upTo) {
            piece = &candidate;
            break;
        }
    }
    // Horner's scheme for the polynomial and its derivative together.
    long double value = 0.0L;
    long double slope = 0.0L;
    for (auto c = piece->coefficients.rbegin(); c != piece->coefficients.rend(); ++c) {
        slope = slope * celsius + value;
        value = value * celsius + *c;
    }
    if (const ExponentialTerm* term = piece->exponential) {
        const long double offset = celsius - term->a2;
        const long double exponential = term->a0 * std::exp(term->a1 * offset * offset);
        value += exponential;
        slope += exponential * 2.0L * term->a1 * offset;
    }
    return {value, slope};
}

} // namespace mirelon
