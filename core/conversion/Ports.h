// SPDX-License-Identifier: MIT
// What the change propagation needs of the window: the slider, the chart and the keyboard focus.
// The form implements these with its widgets; tests use small fakes.
#pragma once

namespace mirelon {

class SliderPort {
public:
    virtual ~SliderPort() = default;
    virtual float Value() const = 0;
    virtual void SetValueFrom(float value) = 0;
    virtual void SetValueTo(float value) = 0;
    virtual void SetDigitalTo(int steps) = 0;
};

enum class ChartAxis { Top, Bottom };

class ChartPort {
public:
    virtual ~ChartPort() = default;
    virtual void UndoZoom() = 0;
    // May refuse the bound with an exception, which ends the cascade.
    virtual void SetAxisMinimum(ChartAxis axis, double value) = 0;
    virtual void SetAxisMaximum(ChartAxis axis, double value) = 0;
    virtual int SeriesCount() const = 0;
    virtual void ClearSeries(int series) = 0;
    virtual void AddXY(int series, double x, double y) = 0;
    virtual void SetCursorXValue(double value) = 0;
};

enum class FocusTarget { Offset, Slider };

class FocusPort {
public:
    virtual ~FocusPort() = default;
    virtual void SetFocus(FocusTarget target) = 0;
};

} // namespace mirelon
