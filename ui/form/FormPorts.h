// SPDX-License-Identifier: MIT
// The form's side of the core's ports: the slider, the chart and the keyboard focus as the
// conversion handlers reach them.
#pragma once

#include "conversion/Ports.h"

class QWidget;

namespace mirelon {

class TAbHSlider;
class TChart;

class SliderAdapter final : public SliderPort {
public:
    explicit SliderAdapter(TAbHSlider& slider) : slider_(slider) {}
    float Value() const override;
    void SetValueFrom(float value) override;
    void SetValueTo(float value) override;
    void SetDigitalTo(int steps) override;

private:
    TAbHSlider& slider_;
};

class ChartAdapter final : public ChartPort {
public:
    explicit ChartAdapter(TChart& chart) : chart_(chart) {}
    void UndoZoom() override;
    void SetAxisMinimum(ChartAxis axis, double value) override;
    void SetAxisMaximum(ChartAxis axis, double value) override;
    int SeriesCount() const override;
    void ClearSeries(int series) override;
    void AddXY(int series, double x, double y) override;
    void SetCursorXValue(double value) override;

private:
    TChart& chart_;
};

class FocusAdapter final : public FocusPort {
public:
    FocusAdapter(QWidget& offset, QWidget& slider) : offset_(offset), slider_(slider) {}
    void SetFocus(FocusTarget target) override;

private:
    QWidget& offset_;
    QWidget& slider_;
};

} // namespace mirelon
