// SPDX-License-Identifier: MIT
// What a check records besides the sheet's readings, as typed: the technician, the reference standard
// chosen, the day's conditions and the procedure.
#pragma once

#include "checkrules/ClosingCheck.h"
#include "checks/DraftChange.h"
#include "checks/Record.h"

#include <optional>
#include <vector>

namespace mirelon {

struct CheckEntries {
    QString technician;
    std::optional<ReferenceStandard> standard;
    QString ambientTemperature;
    QString humidity;
    QString procedure;

    bool operator==(const CheckEntries&) const = default;
};

CheckEntries EntriesOf(const Record& record);
// The standard and every condition given, for the first save of a new instrument's draft; the
// technician goes with the sheet's texts.
std::vector<DraftChange> ConditionChanges(const CheckEntries& entries);
bool HoldsTypedEntries(const CheckEntries& entries);
// The entries, trimmed, in place of the record's.
void PutEntries(Record& record, const CheckEntries& entries);
// Adds the standard and the conditions to what closing requires.
void AddEntries(ClosingInputs& inputs, const CheckEntries& entries);

} // namespace mirelon
