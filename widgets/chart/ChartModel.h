// SPDX-License-Identifier: MIT
// Everything a chart holds apart from its painting: the two scale series, the top and bottom rulers,
// the vertical axis of each half, the cursor bound to the first series, and the zoom.
#pragma once

#include "chart/ChartAxis.h"
#include "chart/ChartLayout.h"
#include "chart/ChartZoom.h"
#include "chart/CursorTool.h"
#include "chart/LineSeries.h"
#include "chart/RedrawRequest.h"

#include <array>

namespace mirelon {

class ChartModel {
public:
    ChartModel();
    ChartModel(const ChartModel&) = delete;
    ChartModel& operator=(const ChartModel&) = delete;

    int SeriesCount() const { return static_cast<int>(series_.size()); }
    TLineSeries& GetSeries(int index) { return series_.at(static_cast<std::size_t>(index)).series; }
    const TLineSeries& GetSeries(int index) const { return Bound(index).series; }
    const TChartAxis& HorizontalAxisOf(int index) const { return *Bound(index).horizontal; }
    const TChartAxis& VerticalAxisOf(int index) const { return *Bound(index).vertical; }

    TChartAxis& TopAxis() { return top_; }
    TChartAxis& BottomAxis() { return bottom_; }
    const TChartAxis& TopAxis() const { return top_; }
    const TChartAxis& BottomAxis() const { return bottom_; }
    // Item 0 spans the upper half of the plot area, item 1 the lower half.
    const TChartAxis& CustomAxis(int index) const { return custom_.at(static_cast<std::size_t>(index)).axis; }

    TCursorTool& CursorTool() { return cursor_; }
    const TCursorTool& CursorTool() const { return cursor_; }

    const ChartZoom& Zoom() const { return zoom_; }
    void FinishZoomDrag(int fromX, int fromY, int toX, int toY);
    void UndoZoom();

    // The start of every redraw: ranges the automatic axes on their series, lays every axis on the
    // plot area and places the cursor. Requests no redraw.
    void Prepare(const PlotArea& plot);
    const PlotArea& Plot() const { return plot_; }

    void SetRedrawRequest(const RedrawRequest& request);

private:
    struct PlacedAxis {
        TChartAxis axis;
        int startPercent;
        int endPercent;
    };
    struct BoundSeries {
        TLineSeries series;
        const TChartAxis* horizontal;
        const TChartAxis* vertical;
    };

    const BoundSeries& Bound(int index) const { return series_.at(static_cast<std::size_t>(index)); }
    std::optional<AxisExtent> ExtentOf(const TChartAxis& axis) const;
    void RequestRedraw() const;

    TChartAxis top_;
    TChartAxis bottom_;
    std::array<PlacedAxis, 2> custom_;
    std::array<BoundSeries, 2> series_;
    TCursorTool cursor_;
    ChartZoom zoom_;
    PlotArea plot_;
    RedrawRequest redraw_;
};

} // namespace mirelon
