// SPDX-License-Identifier: MIT
#include "calibration/TransferFunction.h"

#include "sensors/SensorConversion.h"

namespace mirelon {

namespace {
constexpr std::string_view kLinearKey = "linear";
constexpr std::string_view kSquareRootKey = "square_root";
} // namespace

std::optional<double> SignalToInject(const TransferFunction& transfer, double celsius) {
    if (transfer.kind != TransferKind::Sensor) {
        return std::nullopt;
    }
    return SensorSignal(transfer.sensor, celsius, transfer.coldJunction);
}

std::string TransferKey(const TransferFunction& transfer) {
    switch (transfer.kind) {
    case TransferKind::Linear:
        return std::string(kLinearKey);
    case TransferKind::SquareRoot:
        return std::string(kSquareRootKey);
    case TransferKind::Sensor:
        break;
    }
    return std::string(TraitsOf(transfer.sensor).key);
}

std::optional<TransferFunction> WithTransferKey(TransferFunction transfer, std::string_view key) {
    if (key == kLinearKey) {
        transfer.kind = TransferKind::Linear;
    } else if (key == kSquareRootKey) {
        transfer.kind = TransferKind::SquareRoot;
    } else if (const std::optional<SensorType> sensor = SensorTypeFromKey(key)) {
        transfer.kind = TransferKind::Sensor;
        transfer.sensor = *sensor;
    } else {
        return std::nullopt;
    }
    return transfer;
}

std::u16string TransferName(const TransferFunction& transfer) {
    switch (transfer.kind) {
    case TransferKind::Linear:
        return u"Linéaire";
    case TransferKind::SquareRoot:
        return u"Racine carrée";
    case TransferKind::Sensor:
        break;
    }
    const std::string_view name = TraitsOf(transfer.sensor).name; // plain ASCII
    return {name.begin(), name.end()};
}

} // namespace mirelon
