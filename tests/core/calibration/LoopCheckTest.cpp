// SPDX-License-Identifier: MIT
#include "calibration/LoopCheck.h"

#include "CaseName.h"

#include <gtest/gtest.h>

#include <limits>

using namespace mirelon;

namespace {

constexpr Scales kMilliampToBar{4, 20, 0, 250};
constexpr Scales kVacuum{4, 20, -100, 0};

struct PointCase {
    const char* name;
    Scales scales;
    double percent;
    double reading;
    double applied;
    double expected;
    double shownError;
    bool exceeds; // against a tolerance of 0.5
};

class LoopPointTest : public ::testing::TestWithParam<PointCase> {};

// Worked by hand: error = (reading - expected) / (Y - X) * 100, shown with two decimals.
TEST_P(LoopPointTest, ExpectedOutputAndErrorInPercentOfSpan) {
    const PointCase& c = GetParam();
    const double applied = SetPointInput(c.scales, c.percent);
    EXPECT_EQ(applied, c.applied);
    const double expected = ExpectedOutput(c.scales, applied);
    EXPECT_EQ(expected, c.expected);
    const std::optional<double> error = SpanErrorPercent(c.scales, c.reading, expected);
    ASSERT_TRUE(error);
    EXPECT_EQ(ShownError(*error), c.shownError);
    EXPECT_EQ(ExceedsTolerance(ShownError(*error), 0.5), c.exceeds);
}

INSTANTIATE_TEST_SUITE_P(
    MilliampToBar, LoopPointTest,
    ::testing::Values(PointCase{"zeroReadsHigh", kMilliampToBar, 0, 0.3, 4, 0, 0.12, false},
                      PointCase{"quarterReadsLow", kMilliampToBar, 25, 62, 8, 62.5, -0.2, false},
                      PointCase{"halfReadsHigh", kMilliampToBar, 50, 126, 12, 125, 0.4, false},
                      PointCase{"threeQuartersExact", kMilliampToBar, 75, 187.5, 16, 187.5, 0, false},
                      PointCase{"fullScaleFails", kMilliampToBar, 100, 251.5, 20, 250, 0.6, true},
                      PointCase{"rightAtTolerancePasses", kMilliampToBar, 100, 251.25, 20, 250, 0.5, false},
                      PointCase{"roundsDownToTolerance", kMilliampToBar, 100, 251.26, 20, 250, 0.5, false},
                      PointCase{"belowByMoreThanTolerance", kMilliampToBar, 0, -1.3, 4, 0, -0.52, true},
                      PointCase{"negativeOutputHalf", kVacuum, 50, -50.3, 12, -50, -0.3, false},
                      PointCase{"negativeOutputEmpty", kVacuum, 0, -99.4, 4, -100, 0.6, true},
                      PointCase{"negativeOutputFull", kVacuum, 100, 0.45, 20, 0, 0.45, false}),
    CaseName());

struct RoundingCase {
    const char* name;
    double error;
    double shown;
};

class ShownErrorTest : public ::testing::TestWithParam<RoundingCase> {};

// The error is judged as shown: the shortest decimal form rounded half away from zero.
TEST_P(ShownErrorTest, RoundsToTwoDecimalsAsShown) {
    EXPECT_EQ(ShownError(GetParam().error), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(TwoDecimals, ShownErrorTest,
                         ::testing::Values(RoundingCase{"halfwayUp", 0.505, 0.51},
                                           RoundingCase{"halfwayDownNegative", -0.505, -0.51},
                                           RoundingCase{"justBelowHalfway", 0.50499999, 0.5},
                                           RoundingCase{"tinyNegativeIsZero", -0.001, 0},
                                           RoundingCase{"carriesIntoUnits", 9.995, 10}),
                         CaseName());

constexpr Scales kPercentToMilliamp{0, 100, 4, 20};
constexpr Scales kMilliampToPercent{4, 20, 0, 100};
constexpr TransferFunction kPt100Input{TransferKind::Sensor, 0, SensorType::Pt100, 0};
constexpr TransferFunction kSquareRoot{TransferKind::SquareRoot, 0, SensorType::Pt100, 0};

struct HalfwayCase {
    const char* name;
    Scales scales;
    TransferFunction transfer;
    double applied;
    double reading;
    double shown;
    double tolerance;
    bool exceeds;
};

class ShownReadingErrorTest : public ::testing::TestWithParam<HalfwayCase> {};

// Worked on the decimals: 12.02 at 12 on 4-20 is 0.02 / 16 x 100 = 0.125 exactly, which rounds away
// from zero to 0.13; the verdict compares the tolerance with that shown value.
TEST_P(ShownReadingErrorTest, RoundsTheExactDecimalErrorHalfAwayFromZero) {
    const HalfwayCase& c = GetParam();
    const std::optional<double> shown = ShownReadingError(c.scales, c.transfer, c.applied, c.reading);
    ASSERT_TRUE(shown);
    EXPECT_EQ(*shown, c.shown);
    EXPECT_EQ(ExceedsTolerance(*shown, c.tolerance), c.exceeds);
}

INSTANTIATE_TEST_SUITE_P(
    TypedDecimals, ShownReadingErrorTest,
    ::testing::Values(
        HalfwayCase{"halfScaleHigh", kPercentToMilliamp, {}, 50, 12.02, 0.13, 0.5, false},
        HalfwayCase{"quarterHigh", kPercentToMilliamp, {}, 25, 8.02, 0.13, 0.5, false},
        HalfwayCase{"threeQuartersLow", kPercentToMilliamp, {}, 75, 15.98, -0.13, 0.5, false},
        HalfwayCase{"zeroLow", kPercentToMilliamp, {}, 0, 3.98, -0.13, 0.5, false},
        HalfwayCase{"halfOfAHundred", kMilliampToPercent, {}, 12, 50.005, 0.01, 0.5, false},
        HalfwayCase{"justUnderHalfway", kMilliampToPercent, {}, 12, 50.00499, 0, 0.5, false},
        HalfwayCase{"shownAboveTheTolerance", kPercentToMilliamp, {}, 50, 12.02, 0.13, 0.12, true},
        HalfwayCase{"shownRightAtTheTolerance", kPercentToMilliamp, {}, 50, 12.02, 0.13, 0.13, false},
        HalfwayCase{"sensorInput", kPercentToMilliamp, kPt100Input, 50, 12.02, 0.13, 0.5, false},
        HalfwayCase{"typedAppliedInput", kMilliampToBar, {}, 12.3, 129.9, 0.09, 0.5, false},
        HalfwayCase{"squareRoot", kPercentToMilliamp, kSquareRoot, 25, 12.08, 0.5, 0.5, false}),
    CaseName());

TEST(LoopCheckTest, ShownReadingErrorNeedsAPositiveOutputSpan) {
    EXPECT_FALSE(ShownReadingError({4, 20, 5, 5}, {}, 12, 6));
    EXPECT_FALSE(ShownReadingError({4, 20, 5, 1}, {}, 12, 6));
}

TEST(LoopCheckTest, ReadingErrorBeyondExactArithmeticStillExceedsAnyTolerance) {
    const double huge = std::numeric_limits<double>::max();
    const std::optional<double> shown = ShownReadingError({0, 1, 0, 0.001}, {}, 1, huge);
    ASSERT_TRUE(shown);
    EXPECT_TRUE(ExceedsTolerance(*shown, 1e300));
}

TEST(LoopCheckTest, OutputScaleWithoutSpanGivesNoError) {
    EXPECT_FALSE(SpanErrorPercent({4, 20, 5, 5}, 6, 5));
}

TEST(LoopCheckTest, ErrorBeyondTheDoubleRangeExceedsAnyTolerance) {
    const double huge = std::numeric_limits<double>::max();
    const std::optional<double> error = SpanErrorPercent({0, 1, 0, 0.001}, huge, -huge);
    ASSERT_TRUE(error);
    EXPECT_TRUE(ExceedsTolerance(ShownError(*error), 1e300));
}

struct JudgeCase {
    const char* name;
    std::vector<std::optional<double>> errors;
    bool judged;
    double largest;
    bool conforming;
};

class JudgeTest : public ::testing::TestWithParam<JudgeCase> {};

TEST_P(JudgeTest, LargestErrorAndVerdict) {
    const JudgeCase& c = GetParam();
    const std::optional<Verdict> verdict = Judge(c.errors, 0.5);
    ASSERT_EQ(verdict.has_value(), c.judged);
    if (verdict) {
        EXPECT_EQ(verdict->largestError, c.largest);
        EXPECT_EQ(verdict->conforming, c.conforming);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Readings, JudgeTest,
    ::testing::Values(JudgeCase{"asFoundOneFails", {0.12, -0.2, 0.4, 0, 0.6}, true, 0.6, false},
                      JudgeCase{"asLeftAllPass", {0.04, 0.04, -0.04, -0.1, 0.08}, true, -0.1, true},
                      JudgeCase{"largestKeepsItsSign", {0.3, -0.45, 0.44}, true, -0.45, true},
                      JudgeCase{"atToleranceConforms", {0.5, -0.5}, true, 0.5, true},
                      JudgeCase{"oneReadingMissing", {0.1, std::nullopt, 0.2}, false, 0, false},
                      JudgeCase{"noRows", {}, false, 0, false}),
    CaseName());

} // namespace
