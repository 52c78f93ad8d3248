// SPDX-License-Identifier: MIT
// One calibration check at the sheet, without a window: the sheet's texts and entries, the record
// they are saved into change by change, and the rules of moving between records. A known tag loads
// its instrument's draft, a new one is registered with the first reading; a change that cannot be
// saved stays pending and is offered again ("Réessayer"); a change refused because the draft changed
// elsewhere is set aside until typed again; leaving a record first saves what is pending. The
// questions it asks reach the person through SessionQuestions; what the window must show again is
// signalled.
#pragma once

#include "calibration/CalibrationSheet.h"
#include "calibration/SheetOutput.h"
#include "checks/DraftChange.h"
#include "session/CapturedCells.h"
#include "session/CheckEntries.h"
#include "session/SheetDraft.h"

#include <QObject>

#include <functional>
#include <set>
#include <utility>

namespace mirelon {

class RecordsDatabase;
class SessionQuestions;

class CheckSession : public QObject {
    Q_OBJECT

public:
    // The clock gives the record's date and time in ISO 8601; tests fix it.
    using Clock = std::function<QString()>;
    using CellPlace = std::pair<std::size_t, SheetColumn>;
    // The main window's scales, which a sheet on no registered instrument starts from.
    using ScaleReader = std::function<Scales()>;

    // The records are opened when the session first needs them: when a tag is committed.
    CheckSession(RecordsDatabase& records, ScaleReader readScales, const NumberSeparators& separators,
                 SessionQuestions& questions, QObject* parent = nullptr);

    CalibrationSheet& Sheet() { return sheet_; }
    const CalibrationSheet& Sheet() const { return sheet_; }
    const SheetDraft& Draft() const { return draft_; }
    const CheckEntries& Entries() const { return entries_; }
    void SetClock(Clock clock) { clock_ = std::move(clock); }

    // The entries as the fields show them, saved or not; committing saves them.
    void SetEntries(const CheckEntries& entries);
    // The sheet's points and transfer function, the table's rows and columns changing with them.
    void SetPoints(CheckPoints points, bool roundTrip);
    void SetTransfer(const TransferFunction& transfer);

    // The tag the sheet last looked up or registered.
    const QString& CommittedTag() const { return committedTag_; }
    // A tag selects the instrument it names or, unknown, is registered with the first reading; it
    // never renames the instrument shown. False when the record shown may not be left.
    bool CommitTag(const QString& tag);
    // Saves the change, or keeps it in the sheet while no instrument can take it.
    void Commit(const DraftChange& change);
    // The change a committed cell makes, committed; a reading typed over a captured one is typed.
    void CommitCell(std::size_t row, SheetColumn column);
    // A reading captured from an instrument into the cell, saved like a typed one with where it came
    // from.
    void CommitCaptured(std::size_t row, Phase phase, const QString& text,
                        const ReadingProvenance& provenance);
    // The chosen standard's answer to *IDN?, kept in the register where it changed.
    void KeepStandardIdentity(const QString& identity);
    // Where the reading shown came from; none for a typed one. As left follows as found while the
    // instrument is left as found.
    std::optional<ReadingProvenance> Provenance(std::size_t row, Phase phase) const;
    // How the instrument shown is read: typed unless the register reads it from the control system.
    InstrumentReading InstrumentReadingSettings() const { return draft_.Reading(); }
    // Saves what waits after an outage, or opens the records again after a first opening that failed.
    void Retry();
    // The instrument and its open draft (one is started when it has none).
    void CheckInstrument(qint64 instrumentId);
    // A closed record, read-only.
    void ShowClosedRecord(qint64 recordId);
    // Refused with what is missing, asked, then closed and read-only.
    void CloseCheck();
    // "Approuver…": the closed record shown, signed « Approuvé par » by whoever is at the sheet,
    // with the password on a server, once confirmed on a file.
    void ApproveRecord();
    // A closed record shown that nobody has approved yet.
    bool MayApprove() const { return draft_.AwaitsApproval(); }
    // A new draft of the closed record's instrument.
    void StartNewCheck();
    // "Corriger…": the correction of the closed record shown, once its reason is given.
    void StartCorrection();
    // The register's reference standards; may throw RecordsFault.
    std::vector<ReferenceStandard> Standards();

    // Whether the sheet holds typed text that exists nowhere else: text not in the records because
    // they are unavailable or no instrument is named yet, or a save still pending after a failure.
    bool HoldsUnsavedTypedText() const;
    // The first opening failed, or the records went away with changes pending; empty otherwise.
    QString RecordsState() const { return outage_.isEmpty() ? unavailable_ : outage_; }
    bool RetryOffered() const { return !outage_.isEmpty() || !unavailable_.isEmpty(); }
    // The cells whose texts the records refused.
    std::set<CellPlace> UnsavedCells() const;

    // The sheet's output with the record's technician, entries and report number, a text the records
    // refused replaced by the one they hold; the time it is dated: a closed record's closing time,
    // as the file keeps it, else the clock's.
    SheetOutput ExportedOutput() const;
    QString ExportTime() const;
    // The record's trail, for the certificate's annex; none when the records could not be read (the
    // fault was shown).
    std::optional<std::vector<TrailEntry>> ExportedTrail();
    // Why the record shown may not be exported: a closed record altered since its closing, or whose
    // chain no longer holds (then marked altered), or empty when the records could not be read to
    // vouch for it (the fault was shown); nothing otherwise.
    std::optional<QString> ExportRefusal();

signals:
    // Around a change of the sheet's rows or columns.
    void loopAboutToChange();
    void loopChanged();
    // The sheet shows another loop with its texts and entries: a record's, or the main window's
    // scales, blank, for a tag not yet registered.
    void loopShown(const mirelon::InstrumentLoop& loop);
    // The record's state, the records line or the refused cells changed.
    void stateChanged();

private:
    bool HasTypedReadings() const;
    // Registers the committed tag with every text typed or captured so far.
    void RegisterTag();
    // Runs work on the records; a fault is shown, and one at the first opening leaves the session
    // without records. False when the work did not end.
    bool WithRecords(const std::function<void()>& work);
    bool MayLeaveRecord();
    void TakeNewerDraft();
    void Present(const Record& record);
    void ShowLoop(const InstrumentLoop& loop);
    // Leaving a registered instrument for another tag: its texts are in its draft, the sheet starts
    // blank on the main window's scales.
    void StartBlank(const QString& tag);

    RecordsDatabase& records_;
    SessionQuestions& questions_;
    ScaleReader readScales_;
    Clock clock_;
    SheetDraft draft_;
    CalibrationSheet sheet_;
    CheckEntries entries_;
    CapturedCells captured_;
    // The sheet's U and decisions follow the standard chosen and the instrument's rule.
    void FollowStandard();
    QString committedTag_;
    QString unavailable_;
    // The records became unavailable with changes pending (a server gone away): said in one box,
    // then on the records line until a save goes through, at the next edit or on "Réessayer".
    QString outage_;
};

} // namespace mirelon
