// SPDX-License-Identifier: MIT
// Speed of the slider's commonest input: one Right key press on a shown slider, including the
// knob repaint it schedules.
#include "slider/TAbHSlider.h"

#include <QApplication>
#include <QTest>

#include <benchmark/benchmark.h>

namespace {

void RightKeyStep(benchmark::State& state) {
    mirelon::TAbHSlider slider;
    slider.resize(796, 53);
    slider.EndLoading();
    slider.SetDigitalTo(static_cast<int>(state.range(0)));
    int changes = 0;
    slider.SetOnValueChange([&changes] { ++changes; });
    slider.show();
    slider.setFocus();
    QCoreApplication::processEvents();

    for (auto _ : state) {
        const bool atEnd = slider.Digit() == slider.Model().Settings().DigitalTo;
        QTest::keyClick(&slider, atEnd ? Qt::Key_Home : Qt::Key_Right);
        QCoreApplication::processEvents();
    }
    benchmark::DoNotOptimize(changes);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(RightKeyStep)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

} // namespace
