// SPDX-License-Identifier: MIT
#include "modbus/ModbusSettings.h"

namespace mirelon {

QString ModbusSettings::identity() const {
    return QStringLiteral("modbus://%1:%2/%3/%4").arg(host).arg(port).arg(unitId).arg(registerAddress);
}

QString ModbusSettings::label() const {
    return name.isEmpty() ? identity() : QStringLiteral("%1 (%2)").arg(name, identity());
}

} // namespace mirelon
