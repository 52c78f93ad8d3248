// SPDX-License-Identifier: MIT
// TMain, Mirelon's one window: builds the controls from fMain.ui and binds each one's notification
// to its handler in ScaleConverter. How a user action runs through it: docs/ARCHITECTURE.md.
#pragma once

#include "conversion/ScaleConverter.h"
#include "database/RecordsDatabase.h"
#include "form/FormPorts.h"

#include <QWidget>

#include <memory>

namespace mirelon {
class CalibrationSheetWindow;
class HistoryWindow;
class RegisterWindow;
class StandardsWindow;
class SensorWindow;
} // namespace mirelon

namespace Ui {
class TMain;
}

class TMain : public QWidget {
    Q_OBJECT

public:
    // The records file is opened when the sheet or the register first needs it, never here; each
    // closing is appended to `closingJournal` when one is named.
    explicit TMain(const QString& recordsPath = mirelon::RecordsDatabase::DefaultPath(),
                   const QString& closingJournal = {}, QWidget* parent = nullptr);
    ~TMain() override;

    const mirelon::ScaleConverter& Converter() const { return converter_; }
    mirelon::RecordsDatabase& Records() { return records_; }

    // Opens the calibration sheet on the current scales, or brings the open one to the front.
    void ShowCalibrationSheet();
    // The calibration sheet on the instrument and its open draft.
    void CheckInstrument(qint64 instrumentId);
    // The calibration sheet on a closed record, read-only.
    void ShowRecord(qint64 recordId);
    // Opens the temperature sensor window, or brings the open one to the front.
    void ShowSensorWindow();
    // Opens the register window, or brings the open one to the front.
    void ShowRegisterWindow();
    // Opens the reference standards window, or brings the open one to the front.
    void ShowStandardsWindow();
    // Shows the closed records of the instrument in the history window, opened or brought to the front.
    void ShowHistory(qint64 instrumentId);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void EndLoading();
    void BindHandlers();
    void PlaceOnDesktop();

    std::unique_ptr<Ui::TMain> ui_;
    mirelon::SliderAdapter slider_;
    mirelon::ChartAdapter chart_;
    mirelon::FocusAdapter focus_;
    mirelon::ScaleConverter converter_;
    mirelon::RecordsDatabase records_;
    bool shownBefore_ = false;
    mirelon::CalibrationSheetWindow* calibrationSheet_ = nullptr; // a child window: it closes with the form
    mirelon::SensorWindow* sensorWindow_ = nullptr;               // the same
    mirelon::RegisterWindow* registerWindow_ = nullptr;           // the same
    mirelon::HistoryWindow* historyWindow_ = nullptr;             // the same
    mirelon::StandardsWindow* standardsWindow_ = nullptr;         // the same
};
