// SPDX-License-Identifier: MIT
// How a marked cell of the calibration sheet looks and reads, the same on screen and on paper.
#pragma once

#include "calibration/CalibrationSheet.h"

#include <QColor>
#include <QString>

#include <optional>

namespace mirelon {

std::optional<QColor> MarkBackground(CellMark mark);
std::optional<QColor> MarkForeground(CellMark mark);
// Words for a tooltip or a screen reader: "hors tolérance", "n'est pas un nombre".
QString MarkMeaning(CellMark mark);
// The mark's words with the cell's reason: "n'est pas un nombre (signe sans chiffres)".
QString CellMeaning(const SheetCell& cell);

} // namespace mirelon
