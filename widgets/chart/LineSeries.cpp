// SPDX-License-Identifier: MIT
#include "chart/LineSeries.h"

#include <algorithm>

namespace mirelon {

int TLineSeries::AddXY(double x, double y, std::string_view, std::uint32_t) {
    auto place = points_.end();
    if (!points_.empty() && x < points_.back().x) {
        place = std::upper_bound(points_.begin(), points_.end(), x,
                                 [](double value, const ChartPoint& point) { return value < point.x; });
    }
    const auto index = place - points_.begin();
    points_.insert(place, ChartPoint{x, y});
    RequestRedraw();
    return static_cast<int>(index);
}

void TLineSeries::Clear() {
    points_.clear();
    points_.shrink_to_fit();
    RequestRedraw();
}

std::optional<AxisExtent> TLineSeries::XExtent() const {
    if (points_.empty()) {
        return std::nullopt;
    }
    return AxisExtent{points_.front().x, points_.back().x};
}

std::optional<AxisExtent> TLineSeries::YExtent() const {
    if (points_.empty()) {
        return std::nullopt;
    }
    const auto [low, high] = std::minmax_element(
        points_.begin(), points_.end(), [](const ChartPoint& a, const ChartPoint& b) { return a.y < b.y; });
    return AxisExtent{low->y, high->y};
}

void TLineSeries::RequestRedraw() const {
    if (redraw_) {
        redraw_(std::nullopt);
    }
}

} // namespace mirelon
