// SPDX-License-Identifier: MIT
// A line series of the chart: points kept in ascending x, drawn as one line through them.
#pragma once

#include "chart/ChartAxis.h"
#include "chart/RedrawRequest.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace mirelon {

struct ChartPoint {
    double x = 0.0;
    double y = 0.0;
};

class TLineSeries {
public:
    // The colour value that stands for the series' own colour.
    static constexpr std::uint32_t kSeriesColor = 0x20000000;

    // Appends a point whose x is not below the last one, else inserts it before the first point with
    // a larger x; returns its index. The series shows neither marks nor per-point colours, so it keeps
    // no label and no colour.
    int AddXY(double x, double y, std::string_view label = {}, std::uint32_t color = kSeriesColor);
    void Clear();

    int Count() const { return static_cast<int>(points_.size()); }
    const std::vector<ChartPoint>& Points() const { return points_; }
    std::optional<AxisExtent> XExtent() const;
    std::optional<AxisExtent> YExtent() const;

    void SetRedrawRequest(RedrawRequest request) { redraw_ = std::move(request); }

private:
    void RequestRedraw() const;

    std::vector<ChartPoint> points_;
    RedrawRequest redraw_;
};

} // namespace mirelon
