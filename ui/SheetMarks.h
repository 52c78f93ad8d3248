// SPDX-License-Identifier: MIT
// How a marked cell of the calibration sheet looks and reads, the same on screen and on paper.
#pragma once

#include "CalibrationSheet.h"

#include <QColor>
#include <QString>

#include <optional>

std::optional<QColor> MarkBackground(mirelon::CellMark mark);
std::optional<QColor> MarkForeground(mirelon::CellMark mark);
// Words for a tooltip or a screen reader: "hors tolérance", "n'est pas un nombre".
QString MarkMeaning(mirelon::CellMark mark);
