// How a chart part asks for a redraw: the widget installs one that only schedules a paint.
#pragma once

#include <functional>

namespace mirelon {

using RedrawRequest = std::function<void()>;

} // namespace mirelon
