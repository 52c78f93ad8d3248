// SPDX-License-Identifier: MIT
// The table "Copier le tableau" copies: temperatures from a start to an end by a step, each with its
// signal for the window's sensor and cold junction, as tab-separated lines under a header row, so
// that it pastes into two spreadsheet columns as the window menu's tables do.
#pragma once

#include "sensorwindow/SensorFields.h"

#include <QString>

#include <optional>

namespace mirelon {

enum class TableField { Start, End, Step };

inline constexpr int kMostTableRows = 10000;

struct SensorTable {
    QString text; // empty when refused
    int rows = 0;
    std::optional<TableField> marked; // the field the refusal names, if it names one
    QString reason;
};

// The rows run from the start towards the end, up or down, by the step's size whatever its sign;
// the end closes the table even off the step's grid. Refused, with the reason, for a text that is no
// measurement, an end out of the sensor's range, a step of 0, more than kMostTableRows rows, or a
// marked cold junction.
SensorTable MakeSensorTable(const SensorFields& fields, const QString& start, const QString& end,
                            const QString& step);

QString TableFieldLabel(TableField field);

} // namespace mirelon
