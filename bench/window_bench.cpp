// SPDX-License-Identifier: MIT
// Speed of the real main window offscreen: building it up to its first complete paint, one Up-arrow
// step in a numeric field, one Right-key step on the slider and one hover move over the chart, each
// with the repaint it schedules.
#include "ShownForm.h"
#include "chart/TChart.h"
#include "slider/TAbHSlider.h"

#include <QApplication>
#include <QPixmap>
#include <QTest>

#include <benchmark/benchmark.h>

namespace {

// The step benchmarks count the error boxes the run raised in "errors": anything but 0 means the
// timing includes an error path.

void BM_WindowFirstPaint(benchmark::State& state) {
    for (auto _ : state) {
        TMain form;
        form.show();
        const QPixmap painted = form.grab();
        benchmark::DoNotOptimize(painted.cacheKey());
        state.PauseTiming();
        form.hide();
        QCoreApplication::processEvents(); // drops what the closed window left queued
        state.ResumeTiming();
    }
}
BENCHMARK(BM_WindowFirstPaint)->Unit(benchmark::kMillisecond);

// Up arrow in Y: the step, the cascade it starts through the whole form, then the repaint.
void BM_WindowFieldStep(benchmark::State& state) {
    ShownForm shown;
    QWidget* field = shown.Find("Y");
    field->setFocus();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        QTest::keyClick(field, Qt::Key_Up);
        QCoreApplication::processEvents(); // delivers the scheduled repaint
    }
    const double reached = shown.Value("Y");
    benchmark::DoNotOptimize(reached);
    state.counters["errors"] = static_cast<double>(shown.errors.Shown().size());
}
BENCHMARK(BM_WindowFieldStep)->Unit(benchmark::kMicrosecond);

// Right key on the slider: the move, V, the chart cursor and R, then the repaint they schedule; Home
// once the knob reaches the right end, so the run never stalls there.
void BM_WindowSliderStep(benchmark::State& state) {
    ShownForm shown;
    auto* slider = shown.Find<mirelon::TAbHSlider>("Slider");
    slider->setFocus();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        const bool atEnd = slider->Digit() == slider->Model().Settings().DigitalTo;
        QTest::keyClick(slider, atEnd ? Qt::Key_Home : Qt::Key_Right);
        QCoreApplication::processEvents();
    }
    const double shownValue = shown.Value("V");
    benchmark::DoNotOptimize(shownValue);
    state.counters["errors"] = static_cast<double>(shown.errors.Shown().size());
}
BENCHMARK(BM_WindowSliderStep)
    ->Iterations(10'000)
    ->Repetitions(3)
    ->DisplayAggregatesOnly()
    ->Unit(benchmark::kMicrosecond);

// The pointer moving over the chart's plot with no button held: the readout follows it and repaints
// the strips it leaves and enters. The pointer goes back and forth so that every move is a change.
void BM_WindowChartHover(benchmark::State& state) {
    ShownForm shown;
    auto* chart = shown.Find<mirelon::TChart>("Chart1");
    const int y = chart->height() / 2;
    QTest::mouseMove(chart, QPoint(300, y));
    QCoreApplication::processEvents();
    bool right = false;
    for (auto _ : state) {
        right = !right;
        QTest::mouseMove(chart, QPoint(right ? 301 : 300, y));
        QCoreApplication::processEvents();
    }
    state.counters["shown"] = chart->Hover().Shown() ? 1 : 0;
    state.counters["errors"] = static_cast<double>(shown.errors.Shown().size());
}
BENCHMARK(BM_WindowChartHover)->Unit(benchmark::kMicrosecond);

} // namespace
