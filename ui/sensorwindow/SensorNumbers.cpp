// SPDX-License-Identifier: MIT
#include "sensorwindow/SensorNumbers.h"

namespace mirelon {

namespace {

QString Formatted(double value, DisplayFormat format, NumberSeparators separators) {
    return QString::fromStdU16String(FormatNumber(value, format, separators));
}

} // namespace

QString SignalUnit(SensorType sensor) {
    const std::string_view unit = TraitsOf(sensor).unit;
    return QString::fromUtf8(unit.data(), static_cast<qsizetype>(unit.size()));
}

QString CelsiusText(double celsius, NumberSeparators separators) {
    return Formatted(celsius, {kCelsiusDecimals, kCelsiusDecimals}, separators);
}

QString SignalText(double signal, NumberSeparators separators) {
    return Formatted(signal, {kSignalDecimals, kSignalDecimals}, separators);
}

QString RangeText(double lowest, double highest, int decimals, const QString& unit,
                  NumberSeparators separators) {
    const DisplayFormat trimmed{0, decimals};
    return QStringLiteral("de %1 à %2 %3")
        .arg(Formatted(RoundedInward(lowest, decimals, true), trimmed, separators),
             Formatted(RoundedInward(highest, decimals, false), trimmed, separators), unit);
}

} // namespace mirelon
