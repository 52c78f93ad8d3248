// SPDX-License-Identifier: MIT
#include "scpi/ScpiSettings.h"

namespace mirelon {

QString ScpiSettings::address() const {
    return transport == Transport::Tcp ? QStringLiteral("%1:%2").arg(host).arg(port) : device;
}

QString ScpiSettings::label() const {
    return name.isEmpty() ? address() : QStringLiteral("%1 (%2)").arg(name, address());
}

} // namespace mirelon
