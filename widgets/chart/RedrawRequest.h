// SPDX-License-Identifier: MIT
// How a chart part asks for a redraw: the widget installs one that only schedules a paint, of the
// given area alone or, without one, of the whole chart.
#pragma once

#include <QRect>

#include <functional>
#include <optional>

namespace mirelon {

using RedrawRequest = std::function<void(const std::optional<QRect>& area)>;

} // namespace mirelon
