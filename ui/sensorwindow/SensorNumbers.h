// SPDX-License-Identifier: MIT
// How the sensor window writes its numbers: fixed decimals, the locale's decimal separator and no
// group separator, so that a shown value can be typed back as it stands.
#pragma once

#include "number/NumberText.h"
#include "sensors/SensorType.h"

#include <QString>

namespace mirelon {

// A thousandth of a degree, finer than any calibrator sets a temperature; the inverse is exact to
// far below it, so every digit shown is true.
inline constexpr int kCelsiusDecimals = 3;
// A tenth of a milliohm or a tenth of a microvolt: IEC 60751's exact values (138.5055 Ω) show in
// full, and the published thermocouple tables (to the microvolt) gain one digit, finer than any
// calibrator sources.
inline constexpr int kSignalDecimals = 4;

// "Ω" or "mV".
QString SignalUnit(SensorType sensor);

QString CelsiusText(double celsius, NumberSeparators separators);
QString SignalText(double signal, NumberSeparators separators);

// "de -200 à 850 °C": the ends rounded inward to `decimals`, so that each end shown converts, with
// trailing zeros dropped.
QString RangeText(double lowest, double highest, int decimals, const QString& unit,
                  NumberSeparators separators);

} // namespace mirelon
