// SPDX-License-Identifier: MIT
// The calibration worksheet beside the main window: a loop check of the main window's two scales at
// 5 or 11 points (there and back for hysteresis), with readings before and after adjustment, their
// errors in percent of the output span and a verdict for each, copied, saved as CSV or exported as
// a one-page PDF record. It only reads the main window's scales, when it opens and on request.
#pragma once

#include "calibration/CalibrationSheet.h"

#include <QWidget>

#include <functional>

class QLabel;
class QLineEdit;
class QRadioButton;
class QCheckBox;

namespace mirelon {

class SheetTableModel;
class SheetTableView;

class CalibrationSheetWindow : public QWidget {
    Q_OBJECT

public:
    using ScaleReader = std::function<LoopScales()>;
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

    void RetakeScales();
    void CopyToClipboard() const;
    // Each writes the file or shows an error box naming it; the sheet keeps everything typed.
    bool SaveCsv(const QString& path);
    bool ExportPdf(const QString& path);

private:
    QWidget* BuildLoopPanel();
    QWidget* BuildOutputPanel();
    void PointsChosen();
    void ShowScales();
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
    QLineEdit* tolerance_ = nullptr;
    QRadioButton* elevenPoints_ = nullptr;
    QCheckBox* roundTrip_ = nullptr;
    SheetTableView* table_ = nullptr;
    QLabel* verdictBefore_ = nullptr;
    QLabel* verdictAfter_ = nullptr;
};

} // namespace mirelon
