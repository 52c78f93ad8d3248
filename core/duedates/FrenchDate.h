// SPDX-License-Identifier: MIT
// Dates as a French reader writes them, whatever the system's locale: "04/01/2027", and with a time
// "04/01/2027 05:42 (UTC+01:00)", the offset saying which clock the time was read on.
#pragma once

#include <chrono>
#include <string>

namespace mirelon {

std::u16string FrenchDateText(std::chrono::year_month_day date);
// `offsetMinutes` east of UTC.
std::u16string FrenchDateTimeText(std::chrono::year_month_day date, std::chrono::minutes timeOfDay,
                                  std::chrono::minutes offsetMinutes);

} // namespace mirelon
