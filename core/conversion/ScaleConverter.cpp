// SPDX-License-Identifier: MIT
#include "conversion/ScaleConverter.h"

#include "conversion/ScaleMath.h"

namespace mirelon {

namespace {
constexpr int kStartPoints = 101;
constexpr int kInputSeries = 0;
constexpr int kOutputSeries = 1;
} // namespace

ScaleConverter::ScaleConverter(ScaleFields fields, SliderPort& slider, ChartPort& chart, FocusPort& focus)
    : f_(fields), slider_(slider), chart_(chart), focus_(focus) {}

void ScaleConverter::BindHandlers() {
    f_.A.SetOnValueChanged([this] { AValueChanged(); });
    f_.B.SetOnValueChanged([this] { BValueChanged(); });
    f_.X.SetOnValueChanged([this] { XValueChanged(); });
    f_.Y.SetOnValueChanged([this] { YValueChanged(); });
    f_.R.SetOnValueChanged([this] { RValueChanged(); });
    f_.Ed_Offset.SetOnChange([this] { Ed_OffsetValueChanged(); });
}

void ScaleConverter::Start() {
    f_.B.SetValue(100.0);
    f_.Y.SetValue(100.0);
    const int seriesCount = chart_.SeriesCount();
    for (int s = 0; s < seriesCount; ++s) {
        chart_.ClearSeries(s);
    }
    for (int j = 0; j < kStartPoints; ++j) {
        for (int s = 0; s < seriesCount; ++s) {
            chart_.AddXY(s, j, 0.0);
        }
    }
}

void ScaleConverter::AValueChanged() {
    chart_.UndoZoom();
    f_.B.SetMinValue(LowerLimitAbove(f_.A.Value()));
    slider_.SetValueFrom(SliderBound(f_.A.Value()));
    chart_.SetAxisMinimum(ChartAxis::Top, f_.A.Value());
    FillScaleSeries(kInputSeries, f_.A.Value(), f_.B.Value());
    RecalcR();
}

void ScaleConverter::BValueChanged() {
    chart_.UndoZoom();
    f_.A.SetMaxValue(UpperLimitBelow(f_.B.Value()));
    slider_.SetValueTo(SliderBound(f_.B.Value()));
    chart_.SetAxisMaximum(ChartAxis::Top, f_.B.Value());
    FillScaleSeries(kInputSeries, f_.A.Value(), f_.B.Value());
    RecalcR();
}

void ScaleConverter::XValueChanged() {
    chart_.UndoZoom();
    f_.Y.SetMinValue(LowerLimitAbove(f_.X.Value()));
    chart_.SetAxisMinimum(ChartAxis::Bottom, f_.X.Value());
    FillScaleSeries(kOutputSeries, f_.X.Value(), f_.Y.Value());
    RecalcR();
}

void ScaleConverter::YValueChanged() {
    chart_.UndoZoom();
    f_.X.SetMaxValue(UpperLimitBelow(f_.Y.Value()));
    chart_.SetAxisMaximum(ChartAxis::Bottom, f_.Y.Value());
    FillScaleSeries(kOutputSeries, f_.X.Value(), f_.Y.Value());
    RecalcR();
}

void ScaleConverter::RValueChanged() {
    if (!updatingR_) {
        RecalcY();
    }
}

void ScaleConverter::Slider1ValueChange() {
    f_.V.SetValue(static_cast<double>(slider_.Value()));
    chart_.SetCursorXValue(static_cast<double>(slider_.Value()));
    RecalcR();
}

void ScaleConverter::Ed_OffsetValueChanged() {
    RecalcR();
}

void ScaleConverter::SwitchClick() {
    const double a = f_.A.Value();
    const double b = f_.B.Value();
    const double x = f_.X.Value();
    const double y = f_.Y.Value();
    f_.A.SetValue(x);
    f_.B.SetValue(y);
    f_.X.SetValue(a);
    f_.Y.SetValue(b);
}

void ScaleConverter::RG_ResolutionClick(int itemIndex) {
    slider_.SetDigitalTo(ResolutionSteps(itemIndex));
    focus_.SetFocus(FocusTarget::Slider);
}

void ScaleConverter::sCalcEdit1Change() {
    focus_.SetFocus(FocusTarget::Slider);
}

void ScaleConverter::FormShow() {
    focus_.SetFocus(FocusTarget::Offset);
    focus_.SetFocus(FocusTarget::Slider);
}

void ScaleConverter::RecalcR() {
    if (updatingY_) {
        return;
    }
    // Nothing below can throw: R has no limits and its handler returns at the flag, and Ed_FIN and
    // Ed_Delta have no handlers. So the flag falls only after Ed_FIN and Ed_Delta, as its last step.
    const FlagRaised updating(updatingR_);
    f_.R.SetValue(ForwardConversion(f_.A.Value(), f_.B.Value(), f_.X.Value(), f_.Y.Value(), f_.V.Value()));
    WriteFinalAndSpan();
}

void ScaleConverter::RecalcY() {
    {
        // Y's cascade can be refused by the chart: the flag falls as the write of Y ends, either way.
        const FlagRaised updating(updatingY_);
        f_.Y.SetValue(
            BackwardConversion(f_.A.Value(), f_.B.Value(), f_.X.Value(), f_.R.Value(), f_.V.Value()));
    }
    WriteFinalAndSpan();
}

ScaleConverter::FlagRaised::FlagRaised(bool& flag) : flag_(flag) {
    flag_ = true;
}

ScaleConverter::FlagRaised::~FlagRaised() {
    flag_ = false;
}

void ScaleConverter::WriteFinalAndSpan() {
    f_.Ed_FIN.SetValue(FinalValue(f_.Ed_Offset.Value(), f_.R.Value()));
    f_.Ed_Delta.SetValue(OutputSpan(f_.X.Value(), f_.Y.Value()));
}

// The series of a scale is its line: its two end points span the ruler over exactly the scale,
// whatever its width or whether its bounds are whole numbers.
void ScaleConverter::FillScaleSeries(int series, double lower, double upper) {
    chart_.ClearSeries(series);
    chart_.AddXY(series, lower, 0.0);
    chart_.AddXY(series, upper, 0.0);
}

} // namespace mirelon
