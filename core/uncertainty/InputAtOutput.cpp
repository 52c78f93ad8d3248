// SPDX-License-Identifier: MIT
#include "uncertainty/InputAtOutput.h"

#include "calibration/LoopCheck.h"
#include "sensors/SensorConversion.h"
#include "sensors/SquareRootScale.h"

#include <algorithm>
#include <cmath>

namespace mirelon {

namespace {

double CentralDifference(const auto& f, double value, double step) {
    return std::fabs(f(value + step) - f(value - step)) / 2;
}

double SquareRootAtOutput(const Scales& scales, const TransferFunction& transfer, double input, double step) {
    const double cutoff = transfer.cutoffPercent;
    if (cutoff > 0 && ExpectedOutput(scales, input, transfer) == scales.x) {
        return 0.0;
    }
    // Where the cutoff releases the root, (cutoff / 100)^2 of the input span above A; the point
    // itself bounds it, so that a point kept right at the cutoff is not pushed off its stretch.
    const double rootStart =
        std::min(input, scales.a + (scales.b - scales.a) * (cutoff / 100) * (cutoff / 100));
    const auto root = [&](double v) {
        return SquareRootConversion(scales.a, scales.b, scales.x, scales.y, std::max(v, rootStart));
    };
    return CentralDifference(root, input, step);
}

double SensorAtOutput(const Scales& scales, const TransferFunction& transfer, double signal, double step) {
    const SignalRange range = SensorSignalRange(transfer.sensor, transfer.coldJunction);
    const auto output = [&](double v) {
        const double celsius =
            SensorCelsius(transfer.sensor, std::clamp(v, range.lowest, range.highest), transfer.coldJunction);
        return ExpectedOutput(scales, celsius, transfer);
    };
    return CentralDifference(output, signal, step);
}

} // namespace

std::optional<double> StandardSetValue(const TransferFunction& transfer, double appliedInput) {
    if (transfer.kind != TransferKind::Sensor) {
        return appliedInput;
    }
    const SensorTraits& sensor = TraitsOf(transfer.sensor);
    if (!(appliedInput >= sensor.lowest && appliedInput <= sensor.highest)) {
        return std::nullopt;
    }
    return SignalToInject(transfer, appliedInput);
}

double InputUncertaintyAtOutput(const Scales& scales, const TransferFunction& transfer, double standardValue,
                                double inputUncertainty) {
    switch (transfer.kind) {
    case TransferKind::Linear:
        break;
    case TransferKind::SquareRoot:
        return SquareRootAtOutput(scales, transfer, standardValue, inputUncertainty);
    case TransferKind::Sensor:
        return SensorAtOutput(scales, transfer, standardValue, inputUncertainty);
    }
    const auto line = [&](double v) { return ExpectedOutput(scales, v, transfer); };
    return CentralDifference(line, standardValue, inputUncertainty);
}

} // namespace mirelon
