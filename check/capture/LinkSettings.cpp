// SPDX-License-Identifier: MIT
#include "capture/LinkSettings.h"

#include "number/RoundTripText.h"

namespace mirelon {

namespace {

// Out of a port's range is no port: 0 is refused when connecting, never wrapped onto another.
quint16 PortOf(int port) {
    return port >= 1 && port <= 65535 ? static_cast<quint16>(port) : 0;
}

} // namespace

ScpiSettings ScpiSettingsOf(const ReferenceStandard& standard) {
    const StandardLink& link = standard.link;
    ScpiSettings settings;
    settings.name = standard.identifier;
    settings.transport = link.kind == StandardLink::Kind::ScpiSerial ? ScpiSettings::Transport::Serial
                                                                     : ScpiSettings::Transport::Tcp;
    settings.host = link.host;
    settings.port = PortOf(link.port);
    settings.device = link.device;
    settings.baudRate = link.baudRate;
    settings.measureCommand = link.measureCommand;
    settings.sourceCommand = link.sourceCommand;
    settings.settleSeconds = link.settleSeconds;
    settings.readingsPerPoint = link.readingsPerPoint;
    settings.timeoutMs = link.timeoutMs;
    return settings;
}

ModbusSettings ModbusSettingsOf(const QString& tag, const InstrumentReading& reading) {
    ModbusSettings settings;
    settings.name = tag;
    settings.host = reading.host;
    settings.port = PortOf(reading.port);
    settings.unitId = reading.unitId;
    settings.registerAddress = reading.registerAddress;
    settings.encoding = reading.encoding;
    settings.factor = reading.factor;
    settings.offset = reading.offset;
    settings.timeoutMs = reading.timeoutMs;
    return settings;
}

ReadingProvenance ProvenanceOf(const CapturedReading& reading, ReadingProvenance::Source source) {
    // To the second, as the record keeps it, so that the sheet shows what a reload would.
    const QDateTime at = reading.capturedAt.addMSecs(-reading.capturedAt.time().msec());
    return {source, reading.capturedFrom, at, static_cast<int>(reading.samples.size()),
            reading.standardDeviation};
}

QString CapturedText(const CapturedReading& reading, NumberSeparators separators) {
    return QString::fromStdU16String(RoundTripText(reading.value, separators));
}

} // namespace mirelon
