// SPDX-License-Identifier: MIT
// The square-root scale of a flow transmitter, with and without its low-flow cutoff.
#include "sensors/SquareRootScale.h"

#include "CaseName.h"

#include <gtest/gtest.h>

using namespace mirelon;

namespace {

struct SquareRootCase {
    const char* name;
    double a, b, x, y, v, cutoffPercent;
    double expected;
};

class SquareRootScaleTest : public ::testing::TestWithParam<SquareRootCase> {};

TEST_P(SquareRootScaleTest, FollowsTheSquareRoot) {
    const SquareRootCase& c = GetParam();
    EXPECT_EQ(SquareRootConversion(c.a, c.b, c.x, c.y, c.v, c.cutoffPercent), c.expected);
}

// 4 to 20 mA of differential pressure onto 0 to 100 % of flow, and 0 to 100 % onto 4 to 20 mA.
INSTANTIATE_TEST_SUITE_P(
    AcrossTheScale, SquareRootScaleTest,
    ::testing::Values(SquareRootCase{"zeroPercent", 4, 20, 0, 100, 4, 0, 0},
                      SquareRootCase{"twentyFivePercent", 4, 20, 0, 100, 8, 0, 50},
                      SquareRootCase{"fiftyPercent", 4, 20, 0, 100, 12, 0, 70.710678118654755},
                      SquareRootCase{"hundredPercent", 4, 20, 0, 100, 20, 0, 100},
                      SquareRootCase{"ontoFourToTwentyAtFiftyPercent", 0, 100, 4, 20, 50, 0,
                                     15.313708498984761},
                      SquareRootCase{"belowTheInputMinimum", 4, 20, 0, 100, 3.5, 0, 0},
                      SquareRootCase{"belowTheInputMinimumOntoFourToTwenty", 0, 100, 4, 20, -10, 0, 4},
                      SquareRootCase{"inputScaleThatDoesNotRise", 20, 4, 0, 100, 12, 0, 0}),
    CaseName());

// A cutoff of 10 % of flow is 1 % of differential pressure: 0.16 mA above 4 mA.
INSTANTIATE_TEST_SUITE_P(
    LowFlowCutoff, SquareRootScaleTest,
    ::testing::Values(SquareRootCase{"exactlyAtTheCutoffIsKept", 0, 100, 0, 100, 1, 10, 10},
                      SquareRootCase{"justBelowTheCutoffGivesX", 0, 100, 0, 100, 0.99999, 10, 0},
                      SquareRootCase{"belowTheCutoffOntoFourToTwenty", 0, 100, 4, 20, 0.5, 10, 4},
                      SquareRootCase{"aboveTheCutoff", 4, 20, 0, 100, 5, 10, 25},
                      SquareRootCase{"belowTheCutoffOnFourToTwenty", 4, 20, 0, 100, 4.15, 10, 0},
                      SquareRootCase{"noCutoff", 0, 100, 0, 100, 0.25, 0, 5}),
    CaseName());

} // namespace
