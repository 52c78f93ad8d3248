// SPDX-License-Identifier: MIT
// A standard's accuracy as its columns stand in the register and in each record's copy (with
// the record's "standard_" prefix): input_percent_of_value, input_constant, input_unit,
// output_percent_of_value, output_constant, output_unit, coverage_factor, traceability. A function
// not specified keeps both its numbers NULL.
#pragma once

#include "standards/ReferenceStandard.h"

namespace mirelon {

class Sql;

inline constexpr int kAccuracyColumnCount = 8;

// The columns' names, each with `prefix`, separated by commas.
QString AccuracyColumns(const QString& prefix);
// Reads from the row's column `column` on, leaving `column` on the one after the traceability.
void ReadAccuracy(const Sql& row, int& column, ReferenceStandard& standard);
// Binds :inPercent, :inConstant, :inUnit, :outPercent, :outConstant, :outUnit, :coverage, :traceability.
Sql& BindAccuracy(Sql& statement, const ReferenceStandard& standard);

} // namespace mirelon
