// SPDX-License-Identifier: MIT
// The standard's uncertainty on the input, carried to the instrument's output through the expected
// output f of the value s the standard sets: |f(s + u) - f(s - u)| / 2, the central difference.
#pragma once

#include "calibration/TransferFunction.h"
#include "conversion/Scales.h"

#include <optional>

namespace mirelon {

// What the standard sets for an applied input: the input itself, or for a sensor input the ohms or
// millivolts to inject; none for a temperature beyond the sensor's range.
std::optional<double> StandardSetValue(const TransferFunction& transfer, double appliedInput);

// The straight line is carried as it is, never clamped. The square root and the sensors are
// carried within the stretch of f the point lies on, a side beyond it taking its end: a sensor's
// signals; the root from the input where the low-flow cutoff ends (the input minimum without one).
// A point the cutoff holds at X stays on that flat stretch and carries nothing: the cutoff's step
// is the instrument's rule, not a spread of the standard's setting.
double InputUncertaintyAtOutput(const Scales& scales, const TransferFunction& transfer, double standardValue,
                                double inputUncertainty);

} // namespace mirelon
