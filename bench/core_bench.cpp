// SPDX-License-Identifier: MIT
// The core cascades on their own: a slider step, a typed result and a swap of the scales.
#include "StoredScaleFields.h"
#include "conversion/ScaleConverter.h"

#include <benchmark/benchmark.h>

using namespace mirelon;

namespace {

class QuietSlider : public SliderPort {
public:
    float Value() const override { return value; }
    void SetValueFrom(float) override {}
    void SetValueTo(float) override {}
    void SetDigitalTo(int) override {}
    float value = 0.0f;
};

class QuietChart : public ChartPort {
public:
    void UndoZoom() override {}
    void SetAxisMinimum(ChartAxis, double) override {}
    void SetAxisMaximum(ChartAxis, double) override {}
    int SeriesCount() const override { return 2; }
    void ClearSeries(int) override {}
    void AddXY(int, double, double) override {}
    void SetCursorXValue(double) override {}
};

class QuietFocus : public FocusPort {
public:
    void SetFocus(FocusTarget) override {}
};

struct StartedCore : StoredScaleFields {
    StartedCore() {
        converter.BindHandlers();
        converter.Start();
    }
    QuietSlider slider;
    QuietChart chart;
    QuietFocus focus;
    ScaleConverter converter{Fields(), slider, chart, focus};
};

void SliderStep(benchmark::State& state) {
    StartedCore core;
    int position = 0;
    for (auto _ : state) {
        position = (position + 1) % 1000;
        core.slider.value = static_cast<float>(position) * 0.1f;
        core.converter.Slider1ValueChange();
    }
}
BENCHMARK(SliderStep);

void TypedResult(benchmark::State& state) {
    StartedCore core;
    core.slider.value = 30.0f;
    core.converter.Slider1ValueChange();
    const std::u16string texts[] = {u"10", u"20"};
    int i = 0;
    for (auto _ : state) {
        core.R.EditText(texts[i ^= 1]);
        core.R.PressEnter();
    }
}
BENCHMARK(TypedResult);

void Swap(benchmark::State& state) {
    StartedCore core;
    core.B.EditText(u"20");
    core.B.PressEnter();
    core.A.EditText(u"4");
    core.A.PressEnter();
    for (auto _ : state) {
        core.converter.SwitchClick();
    }
}
BENCHMARK(Swap);

} // namespace

BENCHMARK_MAIN();
