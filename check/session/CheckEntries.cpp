// SPDX-License-Identifier: MIT
#include "session/CheckEntries.h"

#include <utility>

namespace mirelon {

// Moves a check's typed entries between a record, the changes a draft saves and the inputs of the
// closing check. ConditionChanges also serves HoldsTypedEntries, so both agree on what counts as
// given.
CheckEntries EntriesOf(const Record& record) {
    return {record.technician, record.standard, record.ambientTemperature, record.humidity, record.procedure};
}

std::vector<DraftChange> ConditionChanges(const CheckEntries& entries) {
    std::vector<DraftChange> changes;
    if (entries.standard) {
        changes.push_back(StandardChange{entries.standard->id});
    }
    const std::pair<RecordCondition, const QString&> conditions[] = {
        {RecordCondition::AmbientTemperature, entries.ambientTemperature},
        {RecordCondition::Humidity, entries.humidity},
        {RecordCondition::Procedure, entries.procedure}};
    for (const auto& [condition, text] : conditions) {
        // Trimming only decides whether there is a text: "  " gives no change, while " 45 " goes
        // into its change with its spaces.
        if (!text.trimmed().isEmpty()) {
            changes.push_back(ConditionChange{condition, text});
        }
    }
    return changes;
}

bool HoldsTypedEntries(const CheckEntries& entries) {
    // The technician is tested apart because ConditionChanges leaves it out.
    return !entries.technician.isEmpty() || !ConditionChanges(entries).empty();
}

void PutEntries(Record& record, const CheckEntries& entries) {
    record.technician = entries.technician;
    // With no standard chosen this clears the record's own, since the entries replace what it
    // held.
    record.standard = entries.standard;
    record.ambientTemperature = entries.ambientTemperature.trimmed();
    record.humidity = entries.humidity.trimmed();
    record.procedure = entries.procedure.trimmed();
}

void AddEntries(ClosingInputs& inputs, const CheckEntries& entries) {
    // Without a standard the inputs keep what they had, and only the conditions are written.
    if (entries.standard) {
        inputs.standard = ClosingStandard{entries.standard->identifier.toStdU16String(),
                                          CivilDate(entries.standard->dueDate)};
    }
    inputs.ambientTemperature = entries.ambientTemperature.toStdU16String();
    inputs.humidity = entries.humidity.toStdU16String();
}

} // namespace mirelon
