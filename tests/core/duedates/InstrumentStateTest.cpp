// SPDX-License-Identifier: MIT
#include "duedates/InstrumentState.h"

#include "CaseName.h"

#include <gtest/gtest.h>

#include <string>

using namespace mirelon;
using namespace std::chrono;

namespace {

// A fixed day in place of the system clock, so the distances in the table below stay true whenever
// the tests run.
constexpr year_month_day kToday = 2026y / March / 10;

// No latest check means that the instrument has never been checked; the flag inside a latest check
// tells whether its readings after adjustment passed.
struct StateCase {
    const char* name;
    std::optional<LatestCheck> latest;
    int interval;
    year_month_day today;
    InstrumentState state;
};

class InstrumentStateTest : public ::testing::TestWithParam<StateCase> {};

TEST_P(InstrumentStateTest, FromLatestCheckIntervalAndToday) {
    const StateCase& c = GetParam();
    // The order of the rules shows in the cases that meet two of them: never checked comes before
    // a missing interval, and a failed check comes before an overdue date. Only then do the
    // interval and the day count.
    EXPECT_EQ(StateOf(c.latest, c.interval, c.today), c.state);
}

// Closed on 9 April 2025 with 12 months, an instrument is due on 9 April 2026: 21 days to the end
// of March and 9 more make 30, the first day of DueSoon. One day further off is still UpToDate.
// The due day itself is DueSoon, and Overdue starts the day after.
INSTANTIATE_TEST_SUITE_P(
    Register, InstrumentStateTest,
    ::testing::Values(
        StateCase{"neverChecked", std::nullopt, 12, kToday, InstrumentState::NeverChecked},
        StateCase{"neverCheckedWithoutInterval", std::nullopt, 0, kToday, InstrumentState::NeverChecked},
        StateCase{"failedAsLeft", LatestCheck{2026y / March / 1, false}, 12, kToday,
                  InstrumentState::NonConforming},
        StateCase{"failedAsLeftAndOverdue", LatestCheck{2020y / March / 1, false}, 12, kToday,
                  InstrumentState::NonConforming},
        StateCase{"intervalZero", LatestCheck{2020y / March / 1, true}, 0, kToday,
                  InstrumentState::NoDueDate},
        StateCase{"dueIn31Days", LatestCheck{2025y / April / 10, true}, 12, kToday,
                  InstrumentState::UpToDate},
        StateCase{"dueIn30Days", LatestCheck{2025y / April / 9, true}, 12, kToday, InstrumentState::DueSoon},
        StateCase{"dueToday", LatestCheck{2025y / March / 10, true}, 12, kToday, InstrumentState::DueSoon},
        StateCase{"dueYesterday", LatestCheck{2025y / March / 9, true}, 12, kToday, InstrumentState::Overdue},
        // Due on 28 February 2026 (31 January 2025 plus 13 months): 30 days from 29 January.
        StateCase{"clampedDueIn30Days", LatestCheck{2025y / January / 31, true}, 13, 2026y / January / 29,
                  InstrumentState::DueSoon},
        StateCase{"clampedDueIn31Days", LatestCheck{2025y / January / 31, true}, 13, 2026y / January / 28,
                  InstrumentState::UpToDate},
        StateCase{"clampedDueDayAfter", LatestCheck{2025y / January / 31, true}, 13, 2026y / March / 1,
                  InstrumentState::Overdue},
        // Due on 29 February 2028, a leap day: 30 days from 30 January.
        StateCase{"leapDayDueIn31Days", LatestCheck{2024y / February / 29, true}, 48, 2028y / January / 29,
                  InstrumentState::UpToDate},
        StateCase{"leapDayDueIn30Days", LatestCheck{2024y / February / 29, true}, 48, 2028y / January / 30,
                  InstrumentState::DueSoon}),
    CaseName());

// Pairs a state with the French wording expected for it.
struct TextCase {
    const char* name;
    InstrumentState state;
    std::u16string text;
};

class StateTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(StateTextTest, NamesTheState) {
    EXPECT_EQ(StateText(GetParam().state), GetParam().text);
}

// Lists the six states used in the tests above; a state added later needs its own line here, since
// nothing makes this table complete by itself.
INSTANTIATE_TEST_SUITE_P(
    Register, StateTextTest,
    ::testing::Values(TextCase{"upToDate", InstrumentState::UpToDate, u"À jour"},
                      TextCase{"dueSoon", InstrumentState::DueSoon, u"Échéance proche"},
                      TextCase{"overdue", InstrumentState::Overdue, u"En retard"},
                      TextCase{"neverChecked", InstrumentState::NeverChecked, u"Jamais vérifié"},
                      TextCase{"nonConforming", InstrumentState::NonConforming, u"Non conforme"},
                      TextCase{"noDueDate", InstrumentState::NoDueDate, u"Sans échéance"}),
    CaseName());

} // namespace
