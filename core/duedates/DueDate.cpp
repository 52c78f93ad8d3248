// SPDX-License-Identifier: MIT
#include "duedates/DueDate.h"

namespace mirelon {

std::optional<std::chrono::year_month_day> DueDate(std::chrono::year_month_day lastClosing,
                                                   int intervalMonths) {
    using namespace std::chrono;
    if (intervalMonths <= 0) {
        return std::nullopt;
    }
    const year_month shifted = lastClosing.year() / lastClosing.month() + months{intervalMonths};
    const year_month_day_last monthEnd{shifted.year(), month_day_last{shifted.month()}};
    return year_month_day{shifted.year(), shifted.month(), std::min(lastClosing.day(), monthEnd.day())};
}

} // namespace mirelon
