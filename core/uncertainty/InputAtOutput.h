// SPDX-License-Identifier: MIT
// The standard's uncertainty on the input, carried to the instrument's output through the expected
// output f of the value s the standard sets: |f(s + u) - f(s - u)| / 2, the central difference.
#pragma once

#include "calibration/TransferFunction.h"
#include "conversion/Scales.h"
#include "sensors/SensorConversion.h"

#include <optional>

namespace mirelon {

class InputPropagation {
public:
    InputPropagation(const Scales& scales, const TransferFunction& transfer);

    // What the standard sets for an applied input: the input itself, or for a sensor input the ohms
    // or millivolts to inject; none for a temperature beyond the sensor's range.
    std::optional<double> SetValue(double appliedInput) const;

    // u_in,out for an applied input whose set value is `setValue`, u in the set value's unit.
    // The straight line is carried as it is, never clamped. The square root and the sensors are
    // carried within the stretch of f the point lies on, a side beyond it taking its end: a
    // sensor's signals; the root from the input where the low-flow cutoff ends (the input minimum
    // without one). A point the cutoff holds at X stays on that flat stretch and carries nothing:
    // the cutoff's step is the instrument's rule, not a spread of the standard's setting.
    double AtOutput(double appliedInput, double setValue, double inputUncertainty) const;

private:
    double SquareRootAtOutput(double input, double step) const;
    double SensorAtOutput(double celsius, double signal, double step) const;

    Scales scales_;
    TransferFunction transfer_;
    SignalRange signals_{0.0, 0.0}; // a sensor input's
};

} // namespace mirelon
