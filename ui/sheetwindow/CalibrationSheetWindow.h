// SPDX-License-Identifier: MIT
// The calibration worksheet beside the main window: a loop check of the main window's two scales at
// 5 or 11 points (there and back for hysteresis), with readings before and after adjustment, their
// errors in percent of the output span and a verdict for each, copied, saved as CSV or exported as
// a one-page PDF record. It takes the main window's scales when it opens and on request, and while
// shown says when the main window's scales are no longer its own. A tag names an instrument of the
// records: its draft is loaded, and every committed change is saved into it as it is typed.
#pragma once

#include "calibration/CalibrationSheet.h"
#include "calibration/SheetOutput.h"
#include "checks/DraftChange.h"

#include <QWidget>

#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class QRadioButton;
class QCheckBox;
class QPushButton;
class QTimer;

namespace mirelon {

class RecordsDatabase;
class CheckConditions;
class SheetDraft;
class SheetTableModel;
class SheetTableView;
class TransferChoice;
struct Record;

class CalibrationSheetWindow : public QWidget {
    Q_OBJECT

public:
    using ScaleReader = std::function<Scales()>;
    // The clock gives the record's date and time in ISO 8601; tests fix it.
    using Clock = std::function<QString()>;

    // The records are opened when the sheet first needs them: when a tag is committed.
    CalibrationSheetWindow(ScaleReader readScales, RecordsDatabase& records, QWidget* parent = nullptr);
    ~CalibrationSheetWindow() override;

    const CalibrationSheet& Sheet() const { return sheet_; }
    void SetClock(Clock clock) { clock_ = std::move(clock); }

    // Whether the sheet holds typed text that exists nowhere else: text not in the records because
    // they are unavailable or no instrument is named yet, or a save still pending after a failure.
    bool HoldsUnsavedTypedText() const;
    // Asked before the program ends: true when nothing would be lost, or the user agrees to lose it.
    bool MayQuit();

    // Asks first where applied inputs were typed: replace them by the new set points, keep them, or
    // leave the sheet as it is.
    void RetakeScales();
    void CopyToClipboard() const;
    // Each writes the file or shows an error box naming it; the sheet keeps everything typed.
    bool SaveCsv(const QString& path);
    bool ExportPdf(const QString& path);

    // The instrument and its open draft (one is started when it has none).
    void CheckInstrument(qint64 instrumentId);
    // A closed record, read-only.
    void ShowClosedRecord(qint64 recordId);
    // "Clore la vérification": refused with what is missing, asked, then closed and read-only.
    void CloseCheck();
    // "Nouvelle vérification": a new draft of the closed record's instrument.
    void StartNewCheck();
    // "Historique" hands the shown instrument to this.
    void SetOnShowHistory(std::function<void(qint64 instrumentId)> onShowHistory);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // The sheet's output with the record's technician and report number; the time it is dated.
    SheetOutput ExportedOutput() const;
    QString ExportTime() const;
    QWidget* BuildLoopPanel();
    QWidget* BuildOutputPanel();
    void PointsChosen();
    void TransferChosen();
    // Widens the window, within its screen, until every column's header shows in full.
    void FitColumns();
    void ShowScales();
    void CompareScales();
    // An empty text hides the notice.
    void ShowNotice(const QString& text);
    void ShowToleranceState();
    void ShowVerdicts();
    void AskAndSave(const QString& title, const QString& extension,
                    bool (CalibrationSheetWindow::*save)(const QString&));
    bool Write(const QString& path, const QByteArray& bytes);

    void TagCommitted();
    void CellCommitted(int row, SheetColumn column);
    // Saves the change, or keeps it in the sheet while no instrument can take it.
    void Commit(const DraftChange& change);
    void RegisterTag();
    bool HasTypedEntries() const;
    // Runs work on the records; a fault is shown, and one at the first opening leaves the sheet
    // without records. False when the work did not end.
    bool WithRecords(const std::function<void()>& work);
    // Saves what is pending before the sheet shows another record; false when it stays pending.
    bool MayLeaveRecord();
    void TakeNewerDraft();
    void Present(const Record& record);
    void ClearEntries();
    void ShowRecordState();

    ScaleReader readScales_;
    Clock clock_;
    std::unique_ptr<SheetDraft> draft_;
    std::function<void(qint64)> onShowHistory_;
    // The tag the sheet last looked up or registered.
    QString committedTag_;
    // The first opening failed: the sheet goes on without records.
    QString unavailable_;
    // The records became unavailable with changes pending (a server gone away): said in one box,
    // then on the records line until a save goes through, at the next edit or on "Réessayer".
    QString outage_;
    CalibrationSheet sheet_;
    SheetTableModel* model_;
    QLabel* scalesLabel_ = nullptr;
    QLabel* scalesDiffer_ = nullptr;
    QLabel* notice_ = nullptr;
    QTimer* scalesWatch_ = nullptr;
    QLabel* recordsLine_ = nullptr;
    QLabel* report_ = nullptr;
    QLineEdit* tag_ = nullptr;
    QLineEdit* tolerance_ = nullptr;
    QLineEdit* technician_ = nullptr;
    CheckConditions* conditions_ = nullptr;
    QCheckBox* withoutAdjustment_ = nullptr;
    QPushButton* retake_ = nullptr;
    QPushButton* close_ = nullptr;
    QPushButton* newCheck_ = nullptr;
    QPushButton* history_ = nullptr;
    QPushButton* retry_ = nullptr;
    QRadioButton* fivePoints_ = nullptr;
    QRadioButton* elevenPoints_ = nullptr;
    QCheckBox* roundTrip_ = nullptr;
    TransferChoice* transfer_ = nullptr;
    SheetTableView* table_ = nullptr;
    QLabel* verdictBefore_ = nullptr;
    QLabel* verdictAfter_ = nullptr;
};

} // namespace mirelon
