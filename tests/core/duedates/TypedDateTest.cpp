// SPDX-License-Identifier: MIT
#include "duedates/TypedDate.h"
#include "duedates/FrenchDate.h"

#include "CaseName.h"

#include <gtest/gtest.h>

using namespace mirelon;
using namespace std::chrono;

namespace {

// Feeds typed texts to ReadTypedDate and checks the two results it returns: the problem it names
// and, when there is none, the date. The table covers two accepted forms, year-month-day with
// hyphens and day/month/year with slashes, and the ways each can fail. A separate test at the end
// goes the other way and checks the French text written for a date, a time and a UTC offset.
struct DateCase {
    const char* name;
    const char16_t* text;
    DateProblem problem;
    // Holds {} in the failing rows, where it is never compared.
    year_month_day date;
};

class TypedDateTest : public ::testing::TestWithParam<DateCase> {};

TEST_P(TypedDateTest, ReadsTheRegistersFormAndTheFrenchOneAndTellsAShapeFromADayThatIsNot) {
    const TypedDate read = ReadTypedDate(GetParam().text);
    EXPECT_EQ(read.problem, GetParam().problem);
    // A refused text promises nothing about the date field, so only its problem is checked.
    if (GetParam().problem == DateProblem::None) {
        EXPECT_EQ(read.date, GetParam().date);
    }
}

// Shape means the digits and separators are laid out wrongly, Nonexistent that the layout is right
// but the calendar has no such day: 2027-02-30 is Nonexistent, 2027-3-1 is Shape. Year 0 has to be
// refused by a rule of its own, since std::chrono counts it as a valid year.
INSTANTIATE_TEST_SUITE_P(
    Dates, TypedDateTest,
    ::testing::Values(DateCase{"iso", u"2027-03-01", DateProblem::None, 2027y / 3 / 1},
                      DateCase{"frenchShort", u" 1/3/2027\t", DateProblem::None, 2027y / 3 / 1},
                      DateCase{"frenchPadded", u"29/02/2028", DateProblem::None, 2028y / 2 / 29},
                      DateCase{"blank", u"  ", DateProblem::Empty, {}},
                      DateCase{"thirtiethOfFebruary", u"2027-02-30", DateProblem::Nonexistent, {}},
                      DateCase{"thirtyFirstOfApril", u"31/04/2027", DateProblem::Nonexistent, {}},
                      DateCase{"yearZero", u"0000-01-01", DateProblem::Nonexistent, {}},
                      DateCase{"monthThirteen", u"2030-13-01", DateProblem::Nonexistent, {}},
                      DateCase{"notALeapYear", u"29/02/2027", DateProblem::Nonexistent, {}},
                      DateCase{"slashesTheIsoWay", u"2027/03/01", DateProblem::Shape, {}},
                      DateCase{"shortYear", u"01/03/27", DateProblem::Shape, {}},
                      DateCase{"unpaddedIso", u"2027-3-1", DateProblem::Shape, {}},
                      DateCase{"words", u"demain", DateProblem::Shape, {}},
                      DateCase{"fullWidthDigits", u"２０２７-03-01", DateProblem::Shape, {}}),
    CaseName());

// The offset is only printed, never added to the time: 05:42 with 60 minutes stays 05:42.
TEST(FrenchDateTest, DayMonthYearAndTheClocksOffset) {
    EXPECT_EQ(FrenchDateText(2027y / 1 / 4), u"04/01/2027");
    EXPECT_EQ(FrenchDateTimeText(2027y / 1 / 4, hours(5) + minutes(42), minutes(60)),
              u"04/01/2027 05:42 (UTC+01:00)");
    // -210 minutes is 3 h 30 min behind UTC. The sign has to be taken off before dividing, as -210
    // % 60 is -30 in C++ and would put a second minus before the minutes.
    EXPECT_EQ(FrenchDateTimeText(2026y / 12 / 31, hours(23) + minutes(5), -minutes(210)),
              u"31/12/2026 23:05 (UTC-03:30)");
    EXPECT_EQ(FrenchDateTimeText(2027y / 1 / 4, minutes(0), minutes(0)), u"04/01/2027 00:00 (UTC+00:00)");
}

} // namespace
