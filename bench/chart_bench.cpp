// SPDX-License-Identifier: MIT
// Speed of the scale chart at its form size, one benchmark for each kind of paint the painter keeps
// images for: a full paint of an unchanged chart, a cursor move repainting its two strips, and a
// scale edit followed by its one paint.
#include "chart/TChart.h"

#include <QApplication>
#include <QImage>
#include <QRegion>

#include <benchmark/benchmark.h>

using namespace mirelon;

namespace {

constexpr QSize kChartSize(797, 130);

// A scale's line is its two end points.
void FillScale(TLineSeries& series, double lower, double upper) {
    series.Clear();
    series.AddXY(lower, 0.0, "", TLineSeries::kSeriesColor);
    series.AddXY(upper, 0.0, "", TLineSeries::kSeriesColor);
}

struct ChartAtFormSize {
    ChartAtFormSize() : image(kChartSize, QImage::Format_ARGB32_Premultiplied) {
        chart.resize(kChartSize);
        for (int index = 0; index < chart.SeriesCount(); ++index) {
            FillScale(chart.GetSeries(index), 0.0, 100.0);
        }
        chart.render(&image);
    }
    TChart chart;
    QImage image;
};

void BM_ChartPaint(benchmark::State& state) {
    ChartAtFormSize shown;
    for (auto _ : state) {
        shown.chart.render(&shown.image);
        benchmark::DoNotOptimize(shown.image.constBits());
    }
}
BENCHMARK(BM_ChartPaint);

// What the slider does to the chart at every step: the cursor takes a new value and the strips it
// leaves and enters are painted again. It goes back and forth so that every move is a change.
void BM_CursorMoveAndPaint(benchmark::State& state) {
    ChartAtFormSize shown;
    TCursorTool& cursor = shown.chart.CursorTool();
    cursor.SetXValue(50.0);
    bool right = false;
    for (auto _ : state) {
        right = !right;
        const QRect left = cursor.Strip();
        cursor.SetXValue(right ? 51.0 : 50.0);
        const QRegion strips = QRegion(left) + cursor.Strip();
        shown.chart.render(&shown.image, strips.boundingRect().topLeft(), strips);
        benchmark::DoNotOptimize(shown.image.constBits());
    }
}
BENCHMARK(BM_CursorMoveAndPaint);

// What a change of the input maximum does to the chart: undo any zoom, store the bound, refill the
// series, then the paint that follows the cascade. The bound alternates so that every edit changes it.
// The bottom ruler comes from its kept image; the top one is laid out with the remembered label widths.
void BM_ScaleEditAndPaint(benchmark::State& state) {
    ChartAtFormSize shown;
    const double upper = static_cast<double>(state.range(0));
    bool wide = false;
    for (auto _ : state) {
        wide = !wide;
        const double bound = wide ? upper : upper / 2;
        shown.chart.UndoZoom();
        shown.chart.TopAxis().SetMaximum(bound);
        FillScale(shown.chart.GetSeries(0), 0.0, bound);
        shown.chart.render(&shown.image);
        benchmark::DoNotOptimize(shown.image.constBits());
    }
}
BENCHMARK(BM_ScaleEditAndPaint)->ArgName("upper")->Arg(100)->Arg(1'000'000'000'000);

} // namespace
