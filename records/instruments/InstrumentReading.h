// SPDX-License-Identifier: MIT
// Where an instrument's readings come from: typed by hand, or the value the control system shows for
// its loop, read from holding registers over Modbus TCP (value = raw · factor + offset).
#pragma once

#include "instrumentlinks/ModbusValue.h"

#include <QString>

namespace mirelon {

struct InstrumentReading {
    enum class Kind { Typed, ModbusTcp };

    Kind kind = Kind::Typed;
    QString host;
    int port = 502;
    int unitId = 1;
    int registerAddress = 0;
    RegisterEncoding encoding = RegisterEncoding::SignedInt16;
    double factor = 1;
    double offset = 0;
    int timeoutMs = 2000;

    bool operator==(const InstrumentReading&) const = default;
};

} // namespace mirelon
