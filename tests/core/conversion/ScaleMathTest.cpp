// SPDX-License-Identifier: MIT
#include "conversion/ScaleMath.h"

#include "CaseName.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

using namespace mirelon;

namespace {

// Pins the plain arithmetic of the scale conversions, with exact comparisons because the last bit
// of a result is part of what is promised. One case type serves both directions: a, b and x are
// the input scale and the output minimum, v is the input value, and yOrR is the output maximum
// going forward but the typed result going backward. The remaining tests cover the absence of NaN,
// the offset, the gap between limits and the resolution steps.
struct ConversionCase {
    const char* name;
    double a, b, x, yOrR, v;
    double expected;
};

class ForwardConversionTest : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(ForwardConversionTest, MapsInputValueOntoOutputScale) {
    const ConversionCase& c = GetParam();
    EXPECT_EQ(ForwardConversion(c.a, c.b, c.x, c.yOrR, c.v), c.expected);
}

// Forward is x + (v - a) * (y - x) / (b - a), for example 4 + 25 * 16 / 100 = 8. Input values
// outside the scale extrapolate. A scale whose maximum does not exceed its minimum gives 0: 10 to
// 5 would otherwise yield 60, and 5 to 5 would divide by zero.
INSTANTIATE_TEST_SUITE_P(WorkedExamples, ForwardConversionTest,
                         ::testing::Values(ConversionCase{"midScale", 4, 20, 0, 100, 12, 50},
                                           ConversionCase{"ontoFourToTwenty", 0, 100, 4, 20, 25, 8},
                                           ConversionCase{"extrapolation", 20, 100, 0, 100, 0, -25},
                                           ConversionCase{"emptyInputScale", 5, 5, 0, 100, 7, 0},
                                           ConversionCase{"invertedInputScale", 10, 5, 0, 100, 7, 0}),
                         CaseName());

// Expected only where the exact result itself exceeds the double range, such as 3 * 1e308. An
// overflow on the way is no excuse: 1.2e308 / 0.5 is too large for a double, but adding the
// minimum of -1.5e308 brings it back to about 9e307.
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// A product or quotient rounded to a double at its named point would overflow here although the
// whole value is finite: the value is then formed at extended precision and rounded once.
INSTANTIATE_TEST_SUITE_P(
    OverflowAtARoundingPoint, ForwardConversionTest,
    ::testing::Values(ConversionCase{"widestInputScale", -1e308, 1e308, 0, 100, 0, 50},
                      ConversionCase{"productOverflows", 0, 4, 0, 1e308, 3, 7.5e307},
                      ConversionCase{"onlyTheSpanOverflows", -1e308, 1e308, 0, 1e-300, 1e308, 1e-300},
                      ConversionCase{"quotientOverflowsBeforeTheMinimumIsAdded", 0, 0.5, -1.5e308, -3e307, 1,
                                     9.0000000000000005e307},
                      ConversionCase{"exactValueBeyondTheDoubleRange", 0, 1, 0, 1e308, 3, kInfinity}),
    CaseName());

// Where no rounding point overflows, the named points hold: rounding once would give another last bit.
INSTANTIATE_TEST_SUITE_P(
    NamedRoundingPoints, ForwardConversionTest,
    ::testing::Values(ConversionCase{"productRoundedFirst", 8.4, 8.5, 13.4, 47.4, 304, 100517.40000000034},
                      ConversionCase{"nearTheTopOfTheRange", 0, 4, 0, 5e307, 3, 3.75e307}),
    CaseName());

class BackwardConversionTest : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(BackwardConversionTest, FindsOutputMaximumForTypedResult) {
    const ConversionCase& c = GetParam();
    EXPECT_EQ(BackwardConversion(c.a, c.b, c.x, c.yOrR, c.v), c.expected);
}

// Backward is x + (r - x) * (b - a) / (v - a), for example 75 * 16 / 8 = 150. At the input minimum
// the divisor is zero and the result is 0. Nothing is clamped here, so -10 gives -20; the limits
// belong to the fields of the converter.
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, BackwardConversionTest,
    ::testing::Values(ConversionCase{"midScale", 4, 20, 0, 75, 12, 150},
                      ConversionCase{"repeatingDecimals", 0, 100, 0, 10, 30, 33.333333333333336},
                      ConversionCase{"valueAtInputMinimum", 0, 100, 0, 50, 0, 0},
                      ConversionCase{"resultBelowOutputMinimum", 4, 20, 0, -10, 12, -20}),
    CaseName());

INSTANTIATE_TEST_SUITE_P(OverflowAtARoundingPoint, BackwardConversionTest,
                         ::testing::Values(ConversionCase{"widestInputScale", -1e308, 1e308, 0, 75, 0, 150},
                                           ConversionCase{"exactValueBeyondTheDoubleRange", 0, 1e308, 0, 10,
                                                          1, kInfinity}),
                         CaseName());

// The steps are 24.5 * 26 = 637, then 637 / 13.7, then + 2.9. Rounding at other places in this
// chain can change the last digit expected here.
INSTANTIATE_TEST_SUITE_P(NamedRoundingPoints, BackwardConversionTest,
                         ::testing::Values(ConversionCase{"productRoundedFirst", 10, 36, 2.9, 27.4,
                                                          23.700000000000003, 49.396350364963496}),
                         CaseName());

// Every combination of extreme and ordinary finite inputs: neither conversion gives NaN.
TEST(ScaleMathTest, NoNaNFromFiniteInput) {
    constexpr double kLargest = std::numeric_limits<double>::max();
    // Five nested loops over these eight values try 32768 combinations. Equal picks also cover
    // empty scales and an input value at the input minimum, where 0 / 0 threatens, and the largest
    // values provoke infinity minus infinity.
    const double values[] = {-kLargest, -1e308, -1.0, 0.0, 1e-300, 0.1, 1e308, kLargest};
    for (const double a : values) {
        for (const double b : values) {
            for (const double x : values) {
                for (const double yOrR : values) {
                    for (const double v : values) {
                        // An assertion rather than an expectation, so that the first NaN ends the
                        // run with its inputs printed.
                        ASSERT_FALSE(std::isnan(ForwardConversion(a, b, x, yOrR, v)))
                            << a << ' ' << b << ' ' << x << ' ' << yOrR << ' ' << v;
                        ASSERT_FALSE(std::isnan(BackwardConversion(a, b, x, yOrR, v)))
                            << a << ' ' << b << ' ' << x << ' ' << yOrR << ' ' << v;
                    }
                }
            }
        }
    }
}

// The offset is a long double, and the second check needs that type to be wider than double.
TEST(ScaleMathTest, FinalValueAddsOffsetAtExtendedPrecision) {
    EXPECT_EQ(FinalValue(2.5L, 50.0), 52.5);
    // 0.1L + 0.2 rounds once from extended; adding the two doubles would give 0.30000000000000004.
    EXPECT_EQ(FinalValue(0.1L, 0.2), 0.3);
}

TEST(ScaleMathTest, LimitsAreScaleGapAway) {
    std::uint64_t bits = 0;
    // Comparing the bits pins the exact double, which a printed decimal would not show. The gap is
    // 0.001, as 100 - 0.001 = 99.999 below confirms.
    std::memcpy(&bits, &kScaleGap, sizeof bits);
    EXPECT_EQ(bits, 0x3F50624DD2F1A9FCu);
    EXPECT_EQ(UpperLimitBelow(100.0), 99.999);
    EXPECT_EQ(LowerLimitAbove(9.999), 10.0);
    EXPECT_EQ(OutputSpan(0.0, 100.0), 100.0);
}

TEST(ScaleMathTest, ResolutionTable) {
    EXPECT_EQ(ResolutionSteps(0), 1000);
    EXPECT_EQ(ResolutionSteps(1), 10000);
    EXPECT_EQ(ResolutionSteps(2), 100000);
    // Indices on either side of the table, -1 and 3, get the coarsest resolution instead of
    // reading outside it.
    EXPECT_EQ(ResolutionSteps(-1), 1000);
    EXPECT_EQ(ResolutionSteps(3), 1000);
}

} // namespace
