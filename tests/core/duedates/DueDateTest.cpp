// SPDX-License-Identifier: MIT
#include "duedates/DueDate.h"

#include "CaseName.h"

#include <gtest/gtest.h>

using namespace mirelon;
using namespace std::chrono;

namespace {

// The interval is in months. An empty due date is the expected result for an interval of zero or
// less.
struct DueCase {
    const char* name;
    year_month_day closed;
    int interval;
    std::optional<year_month_day> due;
};

class DueDateTest : public ::testing::TestWithParam<DueCase> {};

TEST_P(DueDateTest, ClosingPlusIntervalHeldAtTheMonthEnd) {
    // Adding months to a year_month_day changes only the month and year, so 31 January plus one
    // month is the non-existent 31 February; DueDate has to bring it back to the last day of the
    // month.
    EXPECT_EQ(DueDate(GetParam().closed, GetParam().interval), GetParam().due);
}

// Both leap year exceptions are covered: 2100 is divisible by 100 but not by 400, so 29 February
// 2096 plus 48 months ends on the 28th, while 2000 keeps the 29th. A month end is not carried
// over: 30 April gives 30 May, not the 31st.
INSTANTIATE_TEST_SUITE_P(
    Calendar, DueDateTest,
    ::testing::Values(DueCase{"sameDayNextYear", 2025y / March / 14, 12, 2026y / March / 14},
                      DueCase{"januaryEndToLeapFebruary", 2024y / January / 31, 1, 2024y / February / 29},
                      DueCase{"januaryEndToCommonFebruary", 2025y / January / 31, 1, 2025y / February / 28},
                      DueCase{"leapDayToCommonYear", 2024y / February / 29, 12, 2025y / February / 28},
                      DueCase{"leapDayToLeapYear", 2024y / February / 29, 48, 2028y / February / 29},
                      DueCase{"centuryIsNotLeap", 2096y / February / 29, 48, 2100y / February / 28},
                      DueCase{"fourHundredIsLeap", 1996y / February / 29, 48, 2000y / February / 29},
                      DueCase{"thirtyFirstToThirtyDayMonth", 2025y / August / 31, 1, 2025y / September / 30},
                      DueCase{"acrossTheYearToFebruary", 2025y / March / 31, 11, 2026y / February / 28},
                      DueCase{"decemberToJanuary", 2025y / December / 15, 1, 2026y / January / 15},
                      DueCase{"thirtiethStaysInLongMonth", 2025y / April / 30, 1, 2025y / May / 30},
                      DueCase{"tenYears", 2025y / June / 1, 120, 2035y / June / 1},
                      DueCase{"intervalZeroHasNone", 2025y / June / 1, 0, std::nullopt},
                      DueCase{"negativeIntervalHasNone", 2025y / June / 1, -3, std::nullopt}),
    CaseName());

} // namespace
