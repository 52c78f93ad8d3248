// SPDX-License-Identifier: MIT
// Where a control system shows the value of one loop: a holding register, or two, over Modbus TCP.
#pragma once

#include "instrumentlinks/ModbusValue.h"

#include <QString>

namespace mirelon {

struct ModbusSettings {
    // The instrument's tag as the register shows it; it starts every message about the link.
    QString name;
    QString host;
    quint16 port = 502;
    int unitId = 1;
    int registerAddress = 0;
    RegisterEncoding encoding = RegisterEncoding::SignedInt16;
    double factor = 1;
    double offset = 0;
    int timeoutMs = 2000;

    // modbus://host:port/unit/register, the source a captured reading keeps.
    QString identity() const;
    // The name and the identity, as messages name the source.
    QString label() const;
};

} // namespace mirelon
