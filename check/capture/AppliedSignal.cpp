// SPDX-License-Identifier: MIT
#include "capture/AppliedSignal.h"

namespace mirelon {

std::optional<double> SignalToApply(const CalibrationSheet& sheet, std::size_t row) {
    const std::optional<double> applied = MeasurementValue(sheet.Cell(row, SheetColumn::Applied).text);
    if (!applied || sheet.Transfer().kind != TransferKind::Sensor) {
        return applied;
    }
    return SignalToInject(sheet.Transfer(), *applied);
}

} // namespace mirelon
