// SPDX-License-Identifier: MIT
#include "uncertainty/InputAtOutput.h"

#include "calibration/LoopCheck.h"
#include "sensors/SensorCurve.h"
#include "sensors/SensorInverse.h"
#include "sensors/SquareRootScale.h"

#include <algorithm>
#include <cmath>

namespace mirelon {

namespace {

using Extended = long double;

double CentralDifference(const auto& f, double value, double step) {
    return std::fabs(f(value + step) - f(value - step)) / 2;
}

// The temperature whose curve value lies `offset` from the point's, from the point itself: its
// slope guesses a stretch twice as long, widened to the range's end should the curve bend the
// root beyond, and the inverse iterates within it.
Extended CelsiusBeside(SensorType type, Extended celsius, const CurvePoint& point, Extended offset) {
    if (offset == 0.0L) {
        return celsius;
    }
    const SensorTraits& traits = TraitsOf(type);
    const Extended target = point.value + offset;
    const Extended end = offset > 0 ? traits.highest : traits.lowest;
    Extended far =
        std::clamp(celsius + 2 * offset / point.slope, Extended(traits.lowest), Extended(traits.highest));
    CurvePoint farPoint = SensorCurve(type, far);
    if (offset > 0 ? farPoint.value < target : farPoint.value > target) {
        far = end;
        farPoint = SensorCurve(type, far);
    }
    return offset > 0 ? InvertSensorCurve(type, target, {celsius, far, point.value, farPoint.value})
                      : InvertSensorCurve(type, target, {far, celsius, farPoint.value, point.value});
}

} // namespace

InputPropagation::InputPropagation(const Scales& scales, const TransferFunction& transfer)
    : scales_(scales), transfer_(transfer) {
    if (transfer.kind == TransferKind::Sensor) {
        signals_ = SensorSignalRange(transfer.sensor, transfer.coldJunction);
    }
}

std::optional<double> InputPropagation::SetValue(double appliedInput) const {
    if (transfer_.kind != TransferKind::Sensor) {
        return appliedInput;
    }
    const SensorTraits& sensor = TraitsOf(transfer_.sensor);
    if (!(appliedInput >= sensor.lowest && appliedInput <= sensor.highest)) {
        return std::nullopt;
    }
    return SignalToInject(transfer_, appliedInput);
}

double InputPropagation::AtOutput(double appliedInput, double setValue, double inputUncertainty) const {
    switch (transfer_.kind) {
    case TransferKind::Linear:
        break;
    case TransferKind::SquareRoot:
        return SquareRootAtOutput(setValue, inputUncertainty);
    case TransferKind::Sensor:
        return SensorAtOutput(appliedInput, setValue, inputUncertainty);
    }
    const auto line = [&](double v) { return ExpectedOutput(scales_, v, transfer_); };
    return CentralDifference(line, setValue, inputUncertainty);
}

double InputPropagation::SquareRootAtOutput(double input, double step) const {
    const double cutoff = transfer_.cutoffPercent;
    if (cutoff > 0 && ExpectedOutput(scales_, input, transfer_) == scales_.x) {
        return 0.0;
    }
    // Where the cutoff releases the root, (cutoff / 100)^2 of the input span above A; the point
    // itself bounds it, so that a point kept right at the cutoff is not pushed off its stretch.
    const double rootStart =
        std::min(input, scales_.a + (scales_.b - scales_.a) * (cutoff / 100) * (cutoff / 100));
    const auto root = [&](double v) {
        return SquareRootConversion(scales_.a, scales_.b, scales_.x, scales_.y, std::max(v, rootStart));
    };
    return CentralDifference(root, input, step);
}

double InputPropagation::SensorAtOutput(double celsius, double signal, double step) const {
    // Beside the point rather than across the whole curve: the sides lie a small step away.
    const CurvePoint point = SensorCurve(transfer_.sensor, celsius);
    const auto output = [&](double side) {
        const Extended offset = Extended(std::clamp(side, signals_.lowest, signals_.highest)) - signal;
        const Extended beside = CelsiusBeside(transfer_.sensor, celsius, point, offset);
        return ExpectedOutput(scales_, static_cast<double>(beside), transfer_);
    };
    return CentralDifference(output, signal, step);
}

} // namespace mirelon
