// SPDX-License-Identifier: MIT
#include "session/SheetDraft.h"

#include "checks/ChainVerification.h"
#include "checks/DraftRecords.h"
#include "checks/RecordApproval.h"
#include "checks/RecordHistory.h"
#include "database/RecordsDatabase.h"
#include "database/RecordsFault.h"
#include "instruments/InstrumentRegister.h"
#include "session/SheetRecordTexts.h"
#include "standards/StandardRegister.h"

#include <algorithm>

namespace mirelon {

// Holds one record at a time for the sheet, with the changes typed into it that are not yet in the
// file. The loading, creating and starting calls end in Bind, which swaps the record and empties
// both change lists; an unknown tag ends in Leave instead. Add queues changes, Save writes them
// from the front, and TakeNewerDraft moves them to the refused list. Saving a queued change,
// closing, approving, correcting and taking a newer draft all read the bound record, so one must
// be loaded first.
void SheetDraft::Open() {
    db_.Connection();
    opened_ = true;
}

std::vector<TrailEntry> SheetDraft::Trail() {
    if (!record_) {
        return {};
    }
    Open();
    return RecordTrail(db_.ReadingConnection(), record_->key.id);
}

std::vector<ReferenceStandard> SheetDraft::Standards() {
    Open();
    return StandardRegister(db_).List();
}

void SheetDraft::KeepStandardIdentity(qint64 standardId, const QString& identity) {
    Open();
    StandardRegister(db_).KeepIdentity(standardId, identity);
}

Laboratory SheetDraft::IssuingLaboratory() const {
    if (!opened_) {
        return {};
    }
    // Only a RecordsFault becomes a blank laboratory; any other exception still reaches the
    // caller.
    try {
        return LaboratoryRegister(db_).Get();
    } catch (const RecordsFault&) {
        return {};
    }
}

std::optional<Record> SheetDraft::LoadTag(const QString& tag) {
    Open();
    const std::optional<Instrument> instrument = InstrumentRegister(db_).FindByTag(tag);
    // Leaving also drops the previous record's pending and refused changes, so the caller saves or
    // keeps them before it looks up another tag.
    if (!instrument) {
        Leave();
        return std::nullopt;
    }
    return LoadInstrument(instrument->id);
}

Record SheetDraft::LoadInstrument(qint64 instrumentId) {
    Open();
    return Bind(DraftRecords(db_).OpenDraft(instrumentId));
}

Record SheetDraft::LoadClosed(qint64 recordId) {
    Open();
    return Bind(RecordHistory(db_).Load(recordId));
}

Record SheetDraft::Create(const InstrumentFields& fields) {
    Open();
    return LoadInstrument(InstrumentRegister(db_).Create(fields).id);
}

// The instrument is read from the record still bound, before Bind replaces it.
Record SheetDraft::StartNewCheck() {
    return LoadInstrument(InstrumentId());
}

// Bind runs only once the correction exists, so a failure there leaves the closed record shown.
Record SheetDraft::StartCorrection(const QString& reason) {
    return Bind(DraftRecords(db_).StartCorrection(record_->key.id, reason));
}

const std::optional<QString>& SheetDraft::AlteredForExport() {
    if (Closed()) {
        // Approved elsewhere since it was loaded: printed as the records now have it.
        record_->signatures = RecordSignatures(db_.Connection(), record_->key.id);
    }
    // A reason already found is kept until another record is bound. A record that holds is not
    // remembered as such, so its chain is checked again at each export.
    if (Closed() && !altered_) {
        altered_ = NotGenuine(db_.Connection(), record_->key.id);
    }
    return altered_;
}

void SheetDraft::Leave() {
    record_.reset();
    reading_ = {};
    altered_.reset();
    pending_.clear();
    refused_.clear();
}

void SheetDraft::Add(const DraftChange& change) {
    ForgetRefused(change);
    pending_.push_back(change);
}

void SheetDraft::ForgetRefused(const DraftChange& change) {
    std::erase_if(refused_, [&change](const DraftChange& refused) { return SamePlace(refused, change); });
}

std::optional<Record> SheetDraft::TakeNewerDraft() {
    // Loaded before anything is touched: a fault here, or a record no longer a draft, leaves the
    // pending changes in place.
    Record newer = RecordHistory(db_).Load(record_->key.id);
    if (newer.status != RecordStatus::Draft) {
        return std::nullopt;
    }
    // Going oldest to newest keeps one refused change per place: a reading typed as 4.01 and then
    // 4.02 leaves only 4.02.
    for (const DraftChange& change : pending_) {
        ForgetRefused(change);
        refused_.push_back(change);
    }
    pending_.clear();
    record_ = newer;
    return newer;
}

const QString& SheetDraft::Tag() const {
    // The method returns a reference, so the blank text must outlive the call.
    static const QString none;
    return HasRecord() ? record_->loop.tag : none;
}

const QString& SheetDraft::ReportNumber() const {
    static const QString none;
    return HasRecord() ? record_->reportNumber : none;
}

QDateTime SheetDraft::ClosedAt() const {
    return HasRecord() ? record_->closedAt : QDateTime();
}

void SheetDraft::Save() {
    DraftRecords drafts(db_);
    while (!pending_.empty()) {
        drafts.Save(record_->key, pending_.front());
        // Removed only after its save has returned; when the save throws, the change stays at the
        // front and goes first next time.
        pending_.pop_front();
    }
}

ClosedRecord SheetDraft::Close(const QString& password) {
    // What is still pending must be in the file before the record is closed; a fault here stops
    // the closing.
    Save();
    const ClosedRecord closed = CloseRecord(db_, record_->key, password);
    record_->status = RecordStatus::Closed;
    record_->reportNumber = closed.reportNumber;
    record_->digest = closed.digest;
    record_->closedAt = closed.closedAt;
    record_->signatures = RecordSignatures(db_.ReadingConnection(), record_->key.id);
    return closed;
}

bool SheetDraft::AwaitsApproval() const {
    // A closed record with no signature at all also awaits approval, since none_of holds for an
    // empty list.
    return Closed() && std::none_of(record_->signatures.begin(), record_->signatures.end(),
                                    [](const Signature& signature) {
                                        return signature.meaning == SignatureMeaning::Approved;
                                    });
}

void SheetDraft::Approve(const QString& password) {
    record_->signatures = ApproveRecord(db_, record_->key.id, password);
}

std::optional<CheckErrors> SheetDraft::DriftReference() {
    return HasRecord() ? RecordHistory(db_).DriftReference(record_->key.id) : std::nullopt;
}

Record SheetDraft::Bind(Record record) {
    pending_.clear();
    refused_.clear();
    // At once, the record's own content; its chain when it is to be exported (AlteredForExport).
    altered_ = record.status == RecordStatus::Closed && !ContentMatchesDigest(db_.Connection(), record.key.id)
                   ? std::optional<QString>(QStringLiteral("contenu modifié"))
                   : std::nullopt;
    // Taken from the instrument's entry in the register, not from the record.
    reading_ = InstrumentRegister(db_).Get(record.instrumentId).fields.reading;
    record_ = record;
    return record;
}

} // namespace mirelon
