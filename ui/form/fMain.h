// SPDX-License-Identifier: MIT
// TMain, Mirelon's one window.
//
// The form description (fMain.ui) creates every control in its loading state, so nothing is raised
// while the form is built. The constructor then ends loading, binds each control's notification to
// its handler in the conversion core (ScaleConverter) and runs the start-up steps: both scale maxima
// to 100 and the chart's series filled. From then on every user action arrives as a notification,
// and the handlers write other fields, the slider's range and the chart, each write raising its own
// notifications at once: a nested cascade that runs to its end before the next event. The handlers
// reach the slider, the chart and the keyboard focus through the adapters of FormPorts.h.
#pragma once

#include "conversion/ScaleConverter.h"
#include "form/FormPorts.h"

#include <QWidget>

#include <memory>

namespace mirelon {
class CalibrationSheetWindow;
class SensorWindow;
} // namespace mirelon

namespace Ui {
class TMain;
}

class TMain : public QWidget {
    Q_OBJECT

public:
    explicit TMain(QWidget* parent = nullptr);
    ~TMain() override;

    const mirelon::ScaleConverter& Converter() const { return converter_; }

    // Opens the calibration sheet on the current scales, or brings the open one to the front.
    void ShowCalibrationSheet();
    // Opens the temperature sensor window, or brings the open one to the front.
    void ShowSensorWindow();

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
    bool shownBefore_ = false;
    mirelon::CalibrationSheetWindow* calibrationSheet_ = nullptr; // a child window: it closes with the form
    mirelon::SensorWindow* sensorWindow_ = nullptr;               // the same
};
