// SPDX-License-Identifier: MIT
#include "chart/ChartModel.h"

#include <algorithm>

namespace mirelon {

namespace {
constexpr auto kHorizontal = TChartAxis::Orientation::Horizontal;
constexpr auto kVertical = TChartAxis::Orientation::Vertical;

void Widen(std::optional<AxisExtent>& total, const std::optional<AxisExtent>& part) {
    if (!part) {
        return;
    }
    if (!total) {
        total = part;
        return;
    }
    total->minimum = std::min(total->minimum, part->minimum);
    total->maximum = std::max(total->maximum, part->maximum);
}
} // namespace

ChartModel::ChartModel()
    : top_(kHorizontal, true),
      bottom_(kHorizontal, true), custom_{PlacedAxis{TChartAxis(kVertical, false), 0, 50},
                                          PlacedAxis{TChartAxis(kVertical, false), 50, 100}},
      series_{BoundSeries{TLineSeries(), &top_, &custom_[0].axis},
              BoundSeries{TLineSeries(), &bottom_, &custom_[1].axis}},
      cursor_(top_, custom_[0].axis), zoom_({&top_, &bottom_, &custom_[0].axis, &custom_[1].axis}) {}

void ChartModel::FinishZoomDrag(int fromX, int fromY, int toX, int toY) {
    zoom_.FinishDrag(fromX, fromY, toX, toY);
    RequestRedraw();
}

void ChartModel::UndoZoom() {
    zoom_.Undo();
    RequestRedraw();
}

void ChartModel::Prepare(const PlotArea& plot) {
    plot_ = plot;
    for (TChartAxis* axis : {&top_, &bottom_, &custom_[0].axis, &custom_[1].axis}) {
        if (axis->RangesOnSeries()) {
            axis->AdjustRange(ExtentOf(*axis));
        }
    }
    top_.SetPixelSpan(plot.left, plot.right);
    bottom_.SetPixelSpan(plot.left, plot.right);
    const int height = plot.bottom - plot.top;
    for (PlacedAxis& custom : custom_) {
        custom.axis.SetPixelSpan(plot.top + height * custom.startPercent / 100,
                                 plot.top + height * custom.endPercent / 100);
    }
    cursor_.Place();
}

void ChartModel::SetRedrawRequest(const RedrawRequest& request) {
    redraw_ = request;
    top_.SetRedrawRequest(request);
    bottom_.SetRedrawRequest(request);
    for (BoundSeries& bound : series_) {
        bound.series.SetRedrawRequest(request);
    }
    cursor_.SetRedrawRequest(request);
}

std::optional<AxisExtent> ChartModel::ExtentOf(const TChartAxis& axis) const {
    std::optional<AxisExtent> extent;
    for (const BoundSeries& bound : series_) {
        if (bound.horizontal == &axis) {
            Widen(extent, bound.series.XExtent());
        }
        if (bound.vertical == &axis) {
            Widen(extent, bound.series.YExtent());
        }
    }
    return extent;
}

void ChartModel::RequestRedraw() const {
    if (redraw_) {
        redraw_(std::nullopt);
    }
}

} // namespace mirelon
