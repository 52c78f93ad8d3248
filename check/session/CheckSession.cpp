// SPDX-License-Identifier: MIT
#include "session/CheckSession.h"

#include "checkrules/ClosingCheck.h"
#include "database/IsoTime.h"
#include "database/RecordsFault.h"
#include "outputs/RecordOutputTexts.h"
#include "qttext/QtText.h"
#include "session/SessionQuestions.h"
#include "session/SheetRecordTexts.h"
#include "session/SigningQuestions.h"

#include <QDateTime>

namespace mirelon {

namespace {

QString NowIso8601() {
    return IsoText(QDateTime::currentDateTime());
}

} // namespace

CheckSession::CheckSession(RecordsDatabase& records, ScaleReader readScales,
                           const NumberSeparators& separators, SessionQuestions& questions, QObject* parent)
    : QObject(parent), records_(records), questions_(questions), readScales_(std::move(readScales)),
      clock_(NowIso8601), draft_(records), sheet_(readScales_(), separators) {}

void CheckSession::SetPoints(CheckPoints points, bool roundTrip) {
    emit loopAboutToChange();
    sheet_.SetPoints(points, roundTrip);
    emit loopChanged();
}

void CheckSession::SetTransfer(const TransferFunction& transfer) {
    emit loopAboutToChange();
    sheet_.SetTransfer(transfer);
    emit loopChanged();
}

bool CheckSession::CommitTag(const QString& tag) {
    if (tag == committedTag_) {
        return true;
    }
    if (draft_.HasRecord()) {
        if (!MayLeaveRecord()) {
            return false;
        }
        draft_.Leave();
        StartBlank(tag);
    }
    committedTag_ = tag;
    if (!tag.isEmpty() && unavailable_.isEmpty()) {
        const bool typedBefore = HasTypedReadings();
        const bool lookedUp = WithRecords([&] {
            const std::optional<Record> found = draft_.LoadTag(tag);
            if (!found) {
                return;
            }
            if (!typedBefore || questions_.ReplaceTypedByDraft(tag)) {
                Present(*found);
            } else {
                draft_.Leave();
                committedTag_.clear();
            }
        });
        if (lookedUp && !draft_.HasRecord() && typedBefore && !committedTag_.isEmpty()) {
            RegisterTag();
        }
    }
    emit stateChanged();
    return true;
}

void CheckSession::SetEntries(const CheckEntries& entries) {
    entries_ = entries;
    FollowStandard();
}

void CheckSession::FollowStandard() {
    const std::optional<StandardAccuracy> standard =
        entries_.standard ? std::optional(entries_.standard->accuracy) : std::nullopt;
    const DecisionRule rule = draft_.HasRecord() ? draft_.Shown().identity.rule : DecisionRule::Simple;
    if (standard == sheet_.Standard() && rule == sheet_.Rule()) {
        return;
    }
    // The U columns may come or go.
    emit loopAboutToChange();
    sheet_.SetUncertainty(standard, rule);
    emit loopChanged();
}

void CheckSession::CommitCell(std::size_t row, SheetColumn column) {
    if (const std::optional<DraftChange> change = CellChange(sheet_, row, column)) {
        if (const auto* reading = std::get_if<ReadingChange>(&*change)) {
            captured_.Forget(reading->point, reading->phase);
        }
        Commit(*change);
    }
}

void CheckSession::CommitCaptured(std::size_t row, Phase phase, const QString& text,
                                  const ReadingProvenance& provenance) {
    const SheetColumn column =
        phase == Phase::Before ? SheetColumn::ReadingBefore : SheetColumn::ReadingAfter;
    sheet_.SetCellText(row, column, text.toStdU16String());
    captured_.Set(sheet_.Point(row), phase, provenance);
    Commit(ReadingChange{sheet_.Point(row), phase, text, provenance});
}

void CheckSession::KeepStandardIdentity(const QString& identity) {
    std::optional<ReferenceStandard>& standard = entries_.standard;
    if (!standard || standard->id == 0 || identity.isEmpty() || identity == standard->link.identity) {
        return;
    }
    try {
        draft_.KeepStandardIdentity(standard->id, identity);
        standard->link.identity = identity;
    } catch (const RecordsFault&) {
        // Each captured reading keeps the answer itself; the register takes it at the next capture.
    }
}

std::optional<ReadingProvenance> CheckSession::Provenance(std::size_t row, Phase phase) const {
    return captured_.Find(sheet_.Point(row), sheet_.WithoutAdjustment() ? Phase::Before : phase);
}

void CheckSession::Commit(const DraftChange& change) {
    if (draft_.HasRecord()) {
        draft_.Add(change);
        WithRecords([this] { draft_.Save(); });
    } else if (!committedTag_.isEmpty() && unavailable_.isEmpty() && HasTypedReadings()) {
        RegisterTag();
    }
    emit stateChanged();
}

// After a first opening that failed, the records are opened again and the committed tag taken up
// as if typed now: its draft loaded, or the instrument registered with every text typed so far.
void CheckSession::Retry() {
    if (!unavailable_.isEmpty()) {
        unavailable_.clear();
        const QString tag = committedTag_;
        committedTag_.clear();
        if (!CommitTag(tag) || tag.isEmpty()) {
            emit stateChanged();
        }
        return;
    }
    if (WithRecords([this] { draft_.Save(); })) {
        emit stateChanged();
    }
}

void CheckSession::CheckInstrument(qint64 instrumentId) {
    if (MayLeaveRecord()) {
        WithRecords([&] { Present(draft_.LoadInstrument(instrumentId)); });
    }
}

void CheckSession::ShowClosedRecord(qint64 recordId) {
    if (MayLeaveRecord()) {
        WithRecords([&] { Present(draft_.LoadClosed(recordId)); });
    }
}

void CheckSession::CloseCheck() {
    ClosingInputs inputs = SheetClosingInputs(sheet_, entries_.technician);
    AddEntries(inputs, entries_);
    inputs.closingDate = CivilDate(QDateTime::fromString(clock_(), Qt::ISODate).date());
    const std::u16string missing = MissingForClosing(inputs);
    if (!missing.empty()) {
        questions_.ShowFailure(Exception(ToQString(missing).toStdString()));
        return;
    }
    if (!draft_.HasRecord()) {
        // Complete but kept in memory alone.
        const QString why =
            !unavailable_.isEmpty()
                ? unavailable_
                : QStringLiteral("La vérification n'est pas au registre : validez son repère.");
        questions_.ShowFailure(Exception(why.toStdString()));
        return;
    }
    if (!questions_.ConfirmClosing(draft_.Tag())) {
        return;
    }
    if (const std::optional<QString> password =
            AskToSign(records_, questions_, SignatureMeaning::Performed, draft_.Tag())) {
        WithRecords([&] { draft_.Close(*password); });
        emit stateChanged();
    }
}

void CheckSession::ApproveRecord() {
    if (!draft_.AwaitsApproval()) {
        return;
    }
    if (const std::optional<QString> password =
            AskToSign(records_, questions_, SignatureMeaning::Approved, draft_.ReportNumber())) {
        WithRecords([&] { draft_.Approve(*password); });
        emit stateChanged();
    }
}

void CheckSession::StartNewCheck() {
    if (draft_.Closed()) {
        WithRecords([this] { Present(draft_.StartNewCheck()); });
    }
}

void CheckSession::StartCorrection() {
    if (!draft_.Closed()) {
        return;
    }
    if (const std::optional<QString> reason = questions_.CorrectionReason(draft_.ReportNumber())) {
        WithRecords([&] { Present(draft_.StartCorrection(*reason)); });
    }
}

std::vector<ReferenceStandard> CheckSession::Standards() {
    return draft_.Standards();
}

bool CheckSession::HoldsUnsavedTypedText() const {
    const bool typed = sheet_.HoldsTypedTexts() || HoldsTypedEntries(entries_);
    return typed && (!draft_.HasRecord() || draft_.Unsaved());
}

std::set<CheckSession::CellPlace> CheckSession::UnsavedCells() const {
    std::set<CellPlace> unsaved;
    for (const DraftChange& refused : draft_.Refused()) {
        if (const auto cell = ChangedCell(sheet_, refused)) {
            unsaved.insert(*cell);
        }
    }
    return unsaved;
}

SheetOutput CheckSession::ExportedOutput() const {
    CalibrationSheet printed = sheet_;
    Record shown = draft_.HasRecord() ? draft_.Shown() : Record{};
    PutEntries(shown, entries_);
    if (draft_.HasRecord()) {
        PutStoredTexts(printed, shown, draft_.Shown(), draft_.Refused());
    }
    SheetOutput output = SheetOutputOf(printed);
    AddRecordTexts(output, shown);
    AddIssueTexts(output, draft_.IssuingLaboratory(), QDateTime::fromString(clock_(), Qt::ISODate));
    return output;
}

std::optional<QString> CheckSession::ExportRefusal() {
    std::optional<QString> altered;
    if (!WithRecords([&] { altered = draft_.AlteredForExport(); })) {
        // Said already: the records could not be read to vouch for it.
        return QString();
    }
    // Shown as exported: marked altered, or with the signatures as they now stand.
    if (draft_.Closed()) {
        emit stateChanged();
    }
    if (altered) {
        return QStringLiteral("Le relevé n° « %1 » n'est pas imprimé : %2")
            .arg(draft_.ReportNumber(), *altered);
    }
    return std::nullopt;
}

std::optional<std::vector<TrailEntry>> CheckSession::ExportedTrail() {
    std::vector<TrailEntry> trail;
    if (!WithRecords([&] { trail = draft_.Trail(); })) {
        return std::nullopt;
    }
    return trail;
}

QString CheckSession::ExportTime() const {
    return draft_.Closed() ? IsoText(draft_.ClosedAt()) : clock_();
}

bool CheckSession::HasTypedReadings() const {
    for (std::size_t row = 0; row < sheet_.RowCount(); ++row) {
        if (!sheet_.Reading(row, Phase::Before).empty() || !sheet_.Reading(row, Phase::After).empty()) {
            return true;
        }
    }
    return false;
}

// A new tag's instrument is registered with the first reading typed or captured, from the sheet as
// it stands then, and its draft takes every text typed so far, and where the captured ones came from.
void CheckSession::RegisterTag() {
    WithRecords([this] {
        draft_.Create(NewInstrumentFields(sheet_, committedTag_));
        std::vector<DraftChange> changes = SheetChanges(sheet_, entries_.technician);
        // The sheet's texts say nothing of where a captured reading came from: each is saved once,
        // with its provenance, so that its first entry in the trail is a captured one.
        for (DraftChange& change : changes) {
            if (auto* reading = std::get_if<ReadingChange>(&change)) {
                reading->provenance = captured_.Find(reading->point, reading->phase);
            }
        }
        draft_.Add(changes);
        draft_.Add(ConditionChanges(entries_));
        draft_.Save();
    });
}

bool CheckSession::WithRecords(const std::function<void()>& work) {
    try {
        work();
        if (!outage_.isEmpty() && !draft_.Pending()) {
            outage_.clear();
            emit stateChanged();
        }
        return true;
    } catch (const RecordsFault& fault) {
        const bool unavailable = fault.FaultKind() == RecordsFault::Kind::Unavailable;
        if (!draft_.Opened() && unavailable) {
            unavailable_ = fault.Text();
        }
        if (fault.FaultKind() == RecordsFault::Kind::Conflict) {
            TakeNewerDraft();
        }
        // One box an outage: while the records stay unavailable with the same changes pending, each
        // further edit only updates the records line.
        const bool alreadySaid = unavailable && !outage_.isEmpty();
        outage_ = unavailable && draft_.Opened() && draft_.Pending() ? fault.Text() : QString();
        emit stateChanged();
        if (!alreadySaid) {
            questions_.ShowFailure(fault);
        }
        return false;
    }
}

// The draft changed elsewhere: the sheet shows it as the file now has it, with the refused texts
// still in their places, marked, until each is committed again.
void CheckSession::TakeNewerDraft() {
    try {
        if (const std::optional<Record> newer = draft_.TakeNewerDraft()) {
            Present(WithChanges(*newer, draft_.Refused()));
        }
    } catch (const RecordsFault&) {
        // The file failed again: the sheet stays as it was, and the next save says why.
    }
}

// Saves what is pending before the sheet shows another record; false when it stays pending.
bool CheckSession::MayLeaveRecord() {
    if (draft_.Pending() && !WithRecords([this] { draft_.Save(); })) {
        return false;
    }
    return draft_.Refused().empty() || questions_.LeaveRefusedValues();
}

// Loading a record never writes the main window's fields: the sheet takes the record's loop.
void CheckSession::Present(const Record& record) {
    ShowLoop(record.loop);
    PutRecordTexts(sheet_, record);
    captured_.TakeFrom(record);
    sheet_.SetDriftReference(draft_.DriftReference());
    committedTag_ = record.loop.tag;
    entries_ = EntriesOf(record);
    FollowStandard();
    emit loopShown(record.loop);
    emit stateChanged();
}

void CheckSession::ShowLoop(const InstrumentLoop& loop) {
    emit loopAboutToChange();
    sheet_.SetPoints(loop.points, loop.roundTrip);
    sheet_.SetTransfer(loop.transfer);
    emit loopChanged();
    sheet_.SetScales(loop.scales);
    sheet_.SetTag(loop.tag.toStdU16String());
    sheet_.SetUnits(loop.inputUnit.toStdU16String(), loop.outputUnit.toStdU16String());
}

void CheckSession::StartBlank(const QString& tag) {
    InstrumentLoop blank;
    blank.tag = tag;
    blank.scales = readScales_();
    blank.points = sheet_.Points();
    blank.roundTrip = sheet_.RoundTrip();
    ShowLoop(blank);
    sheet_.ClearTexts();
    captured_.Clear();
    sheet_.SetDriftReference(std::nullopt);
    sheet_.SetWithoutAdjustment(false);
    entries_ = {};
    FollowStandard();
    emit loopShown(blank);
}

} // namespace mirelon
