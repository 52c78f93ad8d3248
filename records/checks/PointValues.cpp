// SPDX-License-Identifier: MIT
#include "checks/PointValues.h"

#include "number/MeasurementText.h"

namespace mirelon {

AppliedValues AppliedValuesOf(const Scales& scales, const TransferFunction& transfer, double percent,
                              const std::optional<QString>& text) {
    const std::optional<double> applied =
        text ? MeasurementValue(text->toStdU16String()) : SetPointInput(scales, percent);
    if (!applied) {
        return {};
    }
    return {applied, ExpectedOutput(scales, *applied, transfer)};
}

ReadingValues ReadingValuesOf(const Scales& scales, const TransferFunction& transfer,
                              const AppliedValues& applied, const QString& text) {
    const std::optional<double> reading = MeasurementValue(text.toStdU16String());
    if (!reading || !applied.applied) {
        return {reading, std::nullopt};
    }
    return {reading, ShownReadingError(scales, transfer, *applied.applied, *reading)};
}

} // namespace mirelon
