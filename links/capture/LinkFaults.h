// SPDX-License-Identifier: MIT
// The sentences a link's faults are told in, each naming the source: one wording a fault whichever
// link meets it.
#pragma once

#include <QByteArray>
#include <QString>

namespace mirelon::LinkFaults {

QString Refused(const QString& source);
QString Unreachable(const QString& source);
QString DeviceNotOpened(const QString& source);
QString NoAnswer(const QString& source, int timeoutMs);
QString NotANumber(const QString& source, const QByteArray& answer);
QString InstrumentError(const QString& source, const QByteArray& answer);
QString Lost(const QString& source);
QString Busy(const QString& source);
QString UnprintableCommand(const QString& source);
QString ModbusException(const QString& source, int code);
QString ShortModbusAnswer(const QString& source, int registersRead, int registersAsked);
QString RegistersOutOfRange(const QString& source);
QString ModbusFault(const QString& source, const QString& detail);

} // namespace mirelon::LinkFaults
