// SPDX-License-Identifier: MIT
// How the sensor window writes its numbers: fixed decimals, the locale's decimal separator and no
// group separator, so that a shown value can be typed back as it stands.
#pragma once

#include "number/NumberText.h"
#include "sensors/SensorType.h"
#include "sensors/ShownRange.h"

#include <QString>

namespace mirelon {

// "Ω" or "mV".
QString SignalUnit(SensorType sensor);

QString CelsiusText(double celsius, NumberSeparators separators);
QString SignalText(double signal, NumberSeparators separators);

// "de -200 à 850 °C": the ends rounded inward to `decimals`, so that each end shown converts, with
// trailing zeros dropped.
QString RangeText(double lowest, double highest, int decimals, const QString& unit,
                  NumberSeparators separators);

} // namespace mirelon
