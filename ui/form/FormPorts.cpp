// SPDX-License-Identifier: MIT
#include "form/FormPorts.h"

#include "chart/TChart.h"
#include "slider/TAbHSlider.h"

namespace mirelon {

float SliderAdapter::Value() const {
    return slider_.Value();
}
void SliderAdapter::SetValueFrom(float value) {
    slider_.SetValueFrom(value);
}
void SliderAdapter::SetValueTo(float value) {
    slider_.SetValueTo(value);
}
void SliderAdapter::SetDigitalTo(int steps) {
    slider_.SetDigitalTo(steps);
}

void ChartAdapter::UndoZoom() {
    chart_.UndoZoom();
}

void ChartAdapter::SetAxisMinimum(ChartAxis axis, double value) {
    (axis == ChartAxis::Top ? chart_.TopAxis() : chart_.BottomAxis()).SetMinimum(value);
}

void ChartAdapter::SetAxisMaximum(ChartAxis axis, double value) {
    (axis == ChartAxis::Top ? chart_.TopAxis() : chart_.BottomAxis()).SetMaximum(value);
}

int ChartAdapter::SeriesCount() const {
    return chart_.SeriesCount();
}
void ChartAdapter::ClearSeries(int series) {
    chart_.GetSeries(series).Clear();
}
void ChartAdapter::AddXY(int series, double x, double y) {
    chart_.GetSeries(series).AddXY(x, y);
}
void ChartAdapter::SetCursorXValue(double value) {
    chart_.CursorTool().SetXValue(value);
}

void FocusAdapter::SetFocus(FocusTarget target) {
    (target == FocusTarget::Offset ? offset_ : slider_).setFocus(Qt::OtherFocusReason);
}

} // namespace mirelon
