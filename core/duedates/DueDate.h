// SPDX-License-Identifier: MIT
// When an instrument is next due: its latest closing date plus the calibration interval in months,
// held at the end of a shorter month (31 January plus one month is the last day of February).
#pragma once

#include <chrono>
#include <optional>

namespace mirelon {

// None for an interval of 0 (or less): such an instrument has no due date.
std::optional<std::chrono::year_month_day> DueDate(std::chrono::year_month_day lastClosing,
                                                   int intervalMonths);

} // namespace mirelon
