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

ReadingValues ReadingValuesOf(const Scales& scales, std::optional<double> expected, const QString& text) {
    const std::optional<double> reading = MeasurementValue(text.toStdU16String());
    if (!reading || !expected) {
        return {reading, std::nullopt};
    }
    const std::optional<double> error = SpanErrorPercent(scales, *reading, *expected);
    return {reading, error ? std::optional<double>(ShownError(*error)) : std::nullopt};
}

} // namespace mirelon
