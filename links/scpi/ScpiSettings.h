// SPDX-License-Identifier: MIT
// How a reference standard is reached over SCPI and what it is asked.
#pragma once

#include <QString>

namespace mirelon {

struct ScpiSettings {
    enum class Transport { Tcp, Serial };

    // The standard's name as the register shows it; it starts every message about the link.
    QString name;
    Transport transport = Transport::Tcp;
    QString host;
    quint16 port = 5025;
    // A serial device such as /dev/ttyUSB0, run at 8N1.
    QString device;
    qint32 baudRate = 9600;
    QString measureCommand;
    // With {valeur} where the value to set goes; empty when the standard sources nothing.
    QString sourceCommand;
    double settleSeconds = 1;
    int readingsPerPoint = 1;
    int timeoutMs = 2000;

    // "host:port", or the device.
    QString address() const;
    // The name and the address, as messages name the source.
    QString label() const;
};

} // namespace mirelon
