// SPDX-License-Identifier: MIT
// The drafts the sheet types into: opened for an instrument (or started, which is what "Nouvelle
// vérification" does once the last one is closed), started as the correction of a closed record,
// and saved change by change, each save in its own transaction.
#pragma once

#include "checks/DraftChange.h"
#include "checks/Record.h"

#include <span>

namespace mirelon {

class RecordsDatabase;

class DraftRecords {
public:
    explicit DraftRecords(RecordsDatabase& db) : db_(db) {}

    // The instrument's open draft, or a new one on its loop and tolerance when it has none.
    Record OpenDraft(qint64 instrumentId);
    // A new draft naming the closed record it corrects and the reason given, starting from its texts
    // (the record itself stays as it is); the open correction of that record when there is one.
    // Refused without a reason, for a draft or a record already corrected.
    Record StartCorrection(qint64 closedRecordId, const QString& reason);

    // Saves the changes together over the version `key` holds, which then moves on. Refused as a
    // conflict when the draft was changed or closed elsewhere since; on any fault nothing is saved
    // and `key` is unchanged, so the same changes can be saved again.
    void Save(RecordKey& key, std::span<const DraftChange> changes);
    void Save(RecordKey& key, const DraftChange& change) { Save(key, std::span(&change, 1)); }

private:
    RecordsDatabase& db_;
};

} // namespace mirelon
