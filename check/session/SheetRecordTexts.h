// SPDX-License-Identifier: MIT
// The calibration sheet's texts as the records keep them: the changes a sheet's texts make to a
// draft, a record's texts put back into the sheet, and the instrument a new tag registers.
#pragma once

#include "calibration/CalibrationSheet.h"
#include "checkrules/ClosingCheck.h"
#include "checks/DraftChange.h"
#include "checks/Record.h"

#include <optional>
#include <utility>
#include <vector>

namespace mirelon {

// The change one committed cell makes; none for a column that takes no text.
std::optional<DraftChange> CellChange(const CalibrationSheet& sheet, std::size_t row, SheetColumn column);
// Every text of the sheet, for the first save of a new instrument's draft.
std::vector<DraftChange> SheetChanges(const CalibrationSheet& sheet, const QString& technician);
// The record's texts replace the sheet's, which already shows the record's points; the sheet takes
// the record's scales, tolerance and "Sans réglage".
void PutRecordTexts(CalibrationSheet& sheet, const Record& record);
// A new tag's instrument, from the sheet's scales, units, tolerance and points.
InstrumentFields NewInstrumentFields(const CalibrationSheet& sheet, const QString& tag);
// The record with the changes' texts in place of its own.
Record WithChanges(Record record, const std::vector<DraftChange>& changes);
// The sheet and the record as printed: in each place whose change the records refused, the text the
// stored record holds there, since a value not saved is never printed as the record's.
void PutStoredTexts(CalibrationSheet& sheet, Record& printed, const Record& stored,
                    const std::vector<DraftChange>& refused);
// Whether two changes are typed into the same place, the later replacing the earlier.
bool SamePlace(const DraftChange& a, const DraftChange& b);
// The sheet's cell a change was typed into; none for a field outside the table.
std::optional<std::pair<std::size_t, SheetColumn>> ChangedCell(const CalibrationSheet& sheet,
                                                               const DraftChange& change);
// What the sheet lacks for closing, as the records judge it.
ClosingInputs SheetClosingInputs(const CalibrationSheet& sheet, const QString& technician);

} // namespace mirelon
