// SPDX-License-Identifier: MIT
// The calibration sheet's place in the records: the instrument its tag names, the draft (or closed
// record) it shows, and the changes committed in the sheet but not yet saved. Each change is saved
// in its own transaction; one that fails stays pending and is saved first at the next save. Every
// call that reaches the file may throw RecordsFault, and leaves the changes pending when it does.
// Changes refused because the draft changed elsewhere are set aside instead (TakeNewerDraft): saved
// over the other program's, they would undo its changes unseen, so each waits for its own commit.
#pragma once

#include "laboratory/LaboratoryRegister.h"

#include "checkrules/Drift.h"
#include "checks/DraftChange.h"
#include "checks/Record.h"
#include "checks/RecordClosing.h"
#include "checks/RecordTrail.h"
#include "instruments/InstrumentReading.h"

#include <deque>
#include <optional>
#include <vector>

namespace mirelon {

class RecordsDatabase;

class SheetDraft {
public:
    explicit SheetDraft(RecordsDatabase& db) : db_(db) {}

    // Opens the file at the sheet's first need; true from the first success on.
    void Open();
    bool Opened() const { return opened_; }

    // The instrument the tag names and its open draft (started when it has none); none for a tag
    // the register does not know, which leaves the sheet on no record.
    std::optional<Record> LoadTag(const QString& tag);
    Record LoadInstrument(qint64 instrumentId);
    // A closed record, shown read-only.
    Record LoadClosed(qint64 recordId);
    // Registers a new instrument and starts its draft.
    Record Create(const InstrumentFields& fields);
    // A new draft of the same instrument, once its record is closed.
    Record StartNewCheck();
    // The correction of the closed record shown, naming it and the reason given.
    Record StartCorrection(const QString& reason);
    // The register's reference standards, for the sheet's choice.
    std::vector<ReferenceStandard> Standards();
    // The standard's answer to *IDN? once connected.
    void KeepStandardIdentity(qint64 standardId, const QString& identity);
    // The laboratory the records name, for a copy's issuer; blank while the records are not open or
    // cannot be read, and the copy then says it is not given.
    Laboratory IssuingLaboratory() const;
    // The trail of the record shown, oldest first; none without a record. May throw RecordsFault.
    std::vector<TrailEntry> Trail();
    // Leaves the record shown; its pending changes go with it.
    void Leave();

    bool HasRecord() const { return record_.has_value(); }
    // The record shown, as loaded or closed; only while HasRecord().
    const Record& Shown() const { return *record_; }
    bool Closed() const { return HasRecord() && record_->status == RecordStatus::Closed; }
    qint64 InstrumentId() const { return HasRecord() ? record_->instrumentId : 0; }
    // How the instrument shown is read, as the register had it when its record was loaded; typed
    // without a record.
    const InstrumentReading& Reading() const { return reading_; }
    const QString& Tag() const;
    const QString& ReportNumber() const;
    QDateTime ClosedAt() const;
    // Why the closed record shown is no longer genuine ("contenu modifié", "chaîne interrompue"), as
    // found so far: its content when it was loaded, its chain too once it was to be exported; nothing
    // for a draft or a record that holds.
    const std::optional<QString>& Altered() const { return altered_; }
    // The same once the chain up to the record is checked too, its signatures read again as they
    // now stand (an approval given elsewhere since it was loaded). May throw RecordsFault.
    const std::optional<QString>& AlteredForExport();

    // A change committed again replaces the refused one typed into the same place.
    void Add(const DraftChange& change);
    void Add(const std::vector<DraftChange>& changes) {
        pending_.insert(pending_.end(), changes.begin(), changes.end());
    }
    bool Pending() const { return !pending_.empty(); }
    // Pending or refused: typed, not in the file.
    bool Unsaved() const { return Pending() || !refused_.empty(); }
    const std::vector<DraftChange>& Refused() const { return refused_; }
    // After a save refused for a change made elsewhere: the draft as the file now has it, whose
    // version the next save builds on, the pending changes set aside as refused. None, and nothing
    // changed, when the record is no longer a draft.
    std::optional<Record> TakeNewerDraft();
    // Saves the pending changes in order, each in its own transaction.
    void Save();
    // A closed record shown that nobody has approved yet.
    bool AwaitsApproval() const;
    // Closes the record shown, signed with the password on a server (a file asks for none).
    ClosedRecord Close(const QString& password);
    // Approves the closed record shown, signed the same way.
    void Approve(const QString& password);

    // The as-left errors of the instrument's latest closed check before the shown record.
    std::optional<CheckErrors> DriftReference();

private:
    Record Bind(Record record);
    void ForgetRefused(const DraftChange& change);

    RecordsDatabase& db_;
    bool opened_ = false;
    std::optional<Record> record_;
    std::deque<DraftChange> pending_;
    std::vector<DraftChange> refused_;
    std::optional<QString> altered_;
    InstrumentReading reading_;
};

} // namespace mirelon
