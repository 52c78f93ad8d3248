// SPDX-License-Identifier: MIT
// A date typed whole, as the register stores it ("2027-03-01") or as it is written in French
// ("1/3/2027", "01/03/2027"), around spaces and tabs; a date so written must be one of the calendar.
#pragma once

#include <chrono>
#include <string_view>

namespace mirelon {

enum class DateProblem {
    None,
    Empty,
    Shape,       // not written AAAA-MM-JJ nor JJ/MM/AAAA
    Nonexistent, // so written, but no such day: 2027-02-30, 31/04/2027, 0000-01-01
};

struct TypedDate {
    DateProblem problem = DateProblem::Empty;
    std::chrono::year_month_day date{};
};

TypedDate ReadTypedDate(std::u16string_view text);

} // namespace mirelon
