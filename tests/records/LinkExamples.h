// SPDX-License-Identifier: MIT
// A calibrator reached over SCPI on TCP or on a serial line, and a loop read from the control
// system over Modbus TCP, as the records and the dialogs keep them; every value other than its
// default, so that a field lost on the way shows.
#pragma once

#include "instruments/InstrumentReading.h"
#include "standards/StandardLink.h"

namespace records_test {

inline mirelon::StandardLink ExampleTcpLink() {
    mirelon::StandardLink link;
    link.kind = mirelon::StandardLink::Kind::ScpiTcp;
    link.host = QStringLiteral("banc-3.atelier.example");
    link.port = 5026;
    link.measureCommand = QStringLiteral("MEAS:CURR:DC?");
    link.sourceCommand = QStringLiteral("SOUR:CURR {valeur}");
    link.settleSeconds = 2.5;
    link.readingsPerPoint = 3;
    return link;
}

inline mirelon::StandardLink ExampleSerialLink() {
    mirelon::StandardLink link;
    link.kind = mirelon::StandardLink::Kind::ScpiSerial;
    link.device = QStringLiteral("/dev/ttyUSB0");
    link.baudRate = 19200;
    link.measureCommand = QStringLiteral("MEAS:VOLT?");
    return link;
}

inline mirelon::InstrumentReading ExampleModbusReading() {
    mirelon::InstrumentReading reading;
    reading.kind = mirelon::InstrumentReading::Kind::ModbusTcp;
    reading.host = QStringLiteral("10.0.4.21");
    reading.port = 1502;
    reading.unitId = 17;
    reading.registerAddress = 1200;
    reading.encoding = mirelon::RegisterEncoding::Float32LowWordFirst;
    reading.factor = 0.01;
    reading.offset = -5;
    return reading;
}

} // namespace records_test
