// SPDX-License-Identifier: MIT
// How a reference standard is reached to capture readings: not at all, or as an SCPI instrument on
// TCP or on a serial line (8N1, lines ended by "\n"), and what it is sent.
#pragma once

#include <QString>

namespace mirelon {

struct StandardLink {
    enum class Kind { None, ScpiTcp, ScpiSerial };

    Kind kind = Kind::None;
    QString host;
    int port = 5025;
    // A serial device such as /dev/ttyUSB0.
    QString device;
    int baudRate = 9600;
    // Asks for one measurement, e.g. MEAS:CURR:DC?
    QString measureCommand;
    // Sets the applied value where {valeur} stands, e.g. SOUR:CURR {valeur}; empty when the
    // standard sources nothing.
    QString sourceCommand;
    double settleSeconds = 1;
    int readingsPerPoint = 1;
    int timeoutMs = 2000;
    // The standard's answer to *IDN? when last connected; empty until then.
    QString identity;

    bool operator==(const StandardLink&) const = default;
};

} // namespace mirelon
