// SPDX-License-Identifier: MIT
// How an instrument's output follows its input: the straight line between its scales, the square
// root of a differential-pressure flow transmitter, or a temperature transmitter whose input scale
// is in °C, its output linear in temperature, and whose sensor a calibrator simulates.
#pragma once

#include "sensors/SensorType.h"

#include <optional>
#include <string>
#include <string_view>

namespace mirelon {

enum class TransferKind { Linear, SquareRoot, Sensor };

struct TransferFunction {
    TransferKind kind = TransferKind::Linear;
    double cutoffPercent = 0.0;            // square root: the low-flow cutoff, in % of the output span
    SensorType sensor = SensorType::Pt100; // sensor input only
    double coldJunction = 0.0;             // thermocouple input: the reference junction, °C

    bool operator==(const TransferFunction&) const = default;
};

// The ohms or millivolts a calibrator sources for a sensor input at `celsius` (for a thermocouple,
// E(t) - E(cold junction)); none for a linear or square-root instrument. Out of the sensor's range is
// an error naming the range.
std::optional<double> SignalToInject(const TransferFunction& transfer, double celsius);

// As the records file keeps it: "linear", "square_root", or the sensor's key ("pt100", "k").
std::string TransferKey(const TransferFunction& transfer);
// The kind and sensor a stored key names, the rest left as given; none for an unknown key.
std::optional<TransferFunction> WithTransferKey(TransferFunction transfer, std::string_view key);
// As the windows show it: "Linéaire", "Racine carrée", "Pt100", "thermocouple K".
std::u16string TransferName(const TransferFunction& transfer);

} // namespace mirelon
