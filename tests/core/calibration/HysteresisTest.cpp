// SPDX-License-Identifier: MIT
#include "calibration/Hysteresis.h"

#include "CaseName.h"

#include <gtest/gtest.h>

#include <vector>

using namespace mirelon;

namespace {

constexpr std::optional<double> kMissing = std::nullopt;

PointError Up(double percent, std::optional<double> error) {
    return {{percent, false}, error};
}

PointError Down(double percent, std::optional<double> error) {
    return {{percent, true}, error};
}

struct HysteresisCase {
    const char* name;
    std::vector<PointError> errors; // in the sheet's order: up, then back down
    std::optional<double> expected;
};

class HysteresisTest : public ::testing::TestWithParam<HysteresisCase> {};

TEST_P(HysteresisTest, LargestGapBetweenTheWayUpAndTheWayDown) {
    const HysteresisCase& c = GetParam();
    EXPECT_EQ(Hysteresis(c.errors), c.expected);
}

// Worked by hand from the errors as the sheet shows them, in percent of the output span.
INSTANTIATE_TEST_SUITE_P(
    Checks, HysteresisTest,
    ::testing::Values(
        HysteresisCase{"noPoints", {}, kMissing},
        HysteresisCase{
            "oneWayOnly", {Up(0, 0.12), Up(25, -0.2), Up(50, 0.4), Up(75, 0), Up(100, 0.6)}, kMissing},
        HysteresisCase{"largestOfFourPairs",
                       {Up(0, 0.12), Up(25, -0.2), Up(50, 0.4), Up(75, 0), Up(100, 0.6), Down(75, 0.1),
                        Down(50, 0.3), Down(25, -0.05), Down(0, 0.2)},
                       0.15},
        HysteresisCase{"oppositeSignsAdd", {Up(0, 0.3), Up(100, 0), Down(0, -0.25)}, 0.55},
        HysteresisCase{"downAboveUpCountsByMagnitude", {Up(50, -0.1), Up(100, 0), Down(50, 0.08)}, 0.18},
        // 0.3 - 0.1 is 0.19999999999999998 in binary; the figure printed is 0.20.
        HysteresisCase{"noBinaryResidue", {Up(10, 0.3), Up(100, 0), Down(10, 0.1)}, 0.2},
        HysteresisCase{"sameBothWays", {Up(0, 0.04), Up(100, 0), Down(0, 0.04)}, 0.0},
        HysteresisCase{"missingOnTheWayDown",
                       {Up(0, 0.1), Up(50, 0.2), Up(100, 0), Down(50, kMissing), Down(0, 0.1)},
                       kMissing},
        HysteresisCase{"missingOnTheWayUp", {Up(0, kMissing), Up(100, 0), Down(0, 0.1)}, kMissing},
        // 100 % is checked once, at the turn: its missing error leaves the pairs complete.
        HysteresisCase{"unpairedTurnMissing", {Up(0, 0.1), Up(100, kMissing), Down(0, -0.1)}, 0.2}),
    CaseName());

} // namespace
