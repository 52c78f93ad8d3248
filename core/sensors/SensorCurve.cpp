// SPDX-License-Identifier: MIT
#include "sensors/SensorCurve.h"

#include "sensors/Rtd.h"
#include "sensors/Thermocouple.h"

namespace mirelon {

CurvePoint SensorCurve(SensorType type, long double celsius) {
    switch (type) {
    case SensorType::Pt100:
        return RtdCurve(100.0L, celsius);
    case SensorType::Pt1000:
        return RtdCurve(1000.0L, celsius);
    default:
        return ThermocoupleCurve(type, celsius);
    }
}

} // namespace mirelon
