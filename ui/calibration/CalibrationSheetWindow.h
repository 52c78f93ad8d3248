// SPDX-License-Identifier: MIT
// The calibration worksheet beside the main window: a loop check of the main window's two scales at
// 5 or 11 points (there and back for hysteresis), with readings before and after adjustment, their
// errors in percent of the output span and a verdict for each, copied, saved as CSV or exported as
// a one-page PDF record. It takes the main window's scales when it opens and on request, and while
// shown says when the main window's scales are no longer its own.
#pragma once

#include "calibration/CalibrationSheet.h"

#include <QWidget>

#include <functional>

class QLabel;
class QLineEdit;
class QRadioButton;
class QCheckBox;
class QTimer;

namespace mirelon {

class SheetTableModel;
class SheetTableView;

class CalibrationSheetWindow : public QWidget {
    Q_OBJECT

public:
    using ScaleReader = std::function<Scales()>;
    // The clock gives the record's date and time in ISO 8601; tests fix it.
    using Clock = std::function<QString()>;

    explicit CalibrationSheetWindow(ScaleReader readScales, QWidget* parent = nullptr);

    const CalibrationSheet& Sheet() const { return sheet_; }
    void SetClock(Clock clock) { clock_ = std::move(clock); }

    // Whether the sheet holds typed text that exists nowhere else. Until the sheet's texts are saved
    // as they are typed, that is any text typed into it.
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

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QWidget* BuildLoopPanel();
    QWidget* BuildOutputPanel();
    void PointsChosen();
    void ShowScales();
    void CompareScales();
    // An empty text hides the notice.
    void ShowNotice(const QString& text);
    void ShowToleranceState();
    void ShowVerdicts();
    void AskAndSave(const QString& title, const QString& extension,
                    bool (CalibrationSheetWindow::*save)(const QString&));
    bool Write(const QString& path, const QByteArray& bytes);

    ScaleReader readScales_;
    Clock clock_;
    CalibrationSheet sheet_;
    SheetTableModel* model_;
    QLabel* scalesLabel_ = nullptr;
    QLabel* scalesDiffer_ = nullptr;
    QLabel* notice_ = nullptr;
    QTimer* scalesWatch_ = nullptr;
    QLineEdit* tolerance_ = nullptr;
    QRadioButton* elevenPoints_ = nullptr;
    QCheckBox* roundTrip_ = nullptr;
    SheetTableView* table_ = nullptr;
    QLabel* verdictBefore_ = nullptr;
    QLabel* verdictAfter_ = nullptr;
};

} // namespace mirelon
