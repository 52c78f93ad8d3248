// SPDX-License-Identifier: MIT
// The calibration worksheet beside the main window: a loop check of the main window's two scales at
// 5 or 11 points (there and back for hysteresis), with readings before and after adjustment, their
// errors in percent of the output span and a verdict for each, copied, saved as CSV or exported as
// a one-page PDF record. It takes the main window's scales when it opens and on request, and while
// shown says when the main window's scales are no longer its own. A tag names an instrument of the
// records: its draft is loaded, and every committed change is saved into it as it is typed. Where
// the standard or the control system is linked, readings are captured instead of typed: one cell
// (« Acquérir », F9) or every point of a phase (« Étalonnage automatique », « Arrêter » or Escape).
// The check's rules live in its CheckSession and SessionCapture; the window lays them out, shows
// them and asks their questions.
#pragma once

#include "calibration/CalibrationSheet.h"
#include "capture/SessionCapture.h"
#include "session/CheckSession.h"
#include "sheetwindow/SheetQuestions.h"

#include <QWidget>

#include <functional>

class QAction;
class QLabel;
class QLineEdit;
class QRadioButton;
class QCheckBox;
class QPushButton;
class QTimer;

namespace mirelon {

class RecordsDatabase;
class CheckConditions;
class SheetTableModel;
class SheetTableView;
class TransferChoice;

class CalibrationSheetWindow : public QWidget {
    Q_OBJECT

public:
    using ScaleReader = std::function<Scales()>;

    // The records are opened when the sheet first needs them: when a tag is committed.
    CalibrationSheetWindow(ScaleReader readScales, RecordsDatabase& records, QWidget* parent = nullptr);
    ~CalibrationSheetWindow() override;

    const CalibrationSheet& Sheet() const { return session_.Sheet(); }
    void SetClock(CheckSession::Clock clock) { session_.SetClock(std::move(clock)); }

    bool HoldsUnsavedTypedText() const { return session_.HoldsUnsavedTypedText(); }
    // Asked before the program ends: true when nothing would be lost, or the user agrees to lose it.
    bool MayQuit();

    // Asks first where applied inputs were typed: replace them by the new set points, keep them, or
    // leave the sheet as it is.
    void RetakeScales();
    void CopyToClipboard();
    // Each writes the file or shows an error box naming it; the sheet keeps everything typed.
    bool SaveCsv(const QString& path);
    bool ExportPdf(const QString& path);

    // The instrument and its open draft (one is started when it has none).
    void CheckInstrument(qint64 instrumentId) { session_.CheckInstrument(instrumentId); }
    // A closed record, read-only.
    void ShowClosedRecord(qint64 recordId) { session_.ShowClosedRecord(recordId); }
    // "Clore la vérification": refused with what is missing, asked, then closed and read-only.
    void CloseCheck() { session_.CloseCheck(); }
    // "Nouvelle vérification": a new draft of the closed record's instrument.
    void StartNewCheck() { session_.StartNewCheck(); }

signals:
    // "Historique" on the instrument shown.
    void historyRequested(qint64 instrumentId);

protected:
    void showEvent(QShowEvent* event) override;
    // A run under way ends with the sheet; what it committed stays.
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QWidget* BuildLoopPanel();
    QWidget* BuildOutputPanel();
    QLayout* BuildCaptureButtons(QWidget* panel);
    // The reading cell the table's current cell stands in: its row, and the phase of its column (as
    // found off the reading columns).
    std::pair<std::size_t, Phase> CurrentReading() const;
    void CaptureCurrent();
    void RunCurrentPhase();
    void ShowCaptureState();
    void ShowCapturedCells();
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
    bool MayExport();

    void TagCommitted();
    // The technician and the conditions as their fields show them.
    void TakeEntries();
    void ShowLoop(const InstrumentLoop& loop);
    void ShowEntries();
    void ShowRecordState();

    ScaleReader readScales_;
    SheetQuestions questions_;
    CheckSession session_;
    SessionCapture capture_;
    SheetTableModel* model_;
    QLabel* scalesLabel_ = nullptr;
    QLabel* scalesDiffer_ = nullptr;
    QLabel* notice_ = nullptr;
    QTimer* scalesWatch_ = nullptr;
    QLabel* recordsLine_ = nullptr;
    QLabel* report_ = nullptr;
    QLineEdit* tag_ = nullptr;
    QLineEdit* tolerance_ = nullptr;
    QLineEdit* inputUnit_ = nullptr;
    QLineEdit* outputUnit_ = nullptr;
    QLineEdit* technician_ = nullptr;
    CheckConditions* conditions_ = nullptr;
    QCheckBox* withoutAdjustment_ = nullptr;
    QPushButton* retake_ = nullptr;
    QPushButton* close_ = nullptr;
    QPushButton* newCheck_ = nullptr;
    QPushButton* correct_ = nullptr;
    QPushButton* approve_ = nullptr;
    QPushButton* history_ = nullptr;
    QPushButton* retry_ = nullptr;
    QAction* acquire_ = nullptr;
    QAction* automatic_ = nullptr;
    QAction* stop_ = nullptr;
    QRadioButton* fivePoints_ = nullptr;
    QRadioButton* elevenPoints_ = nullptr;
    QCheckBox* roundTrip_ = nullptr;
    // « Imprimer le journal »: the exported certificate carries the record's trail.
    QCheckBox* printTrail_ = nullptr;
    TransferChoice* transfer_ = nullptr;
    SheetTableView* table_ = nullptr;
    QLabel* verdictBefore_ = nullptr;
    QLabel* verdictAfter_ = nullptr;
    QLabel* uncertainty_ = nullptr; // the ratios, a unit mismatch and the rule
};

} // namespace mirelon
