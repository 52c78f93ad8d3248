// SPDX-License-Identifier: MIT
// The resolution of a typed reading, U% as shown and the test uncertainty ratio.
#include "uncertainty/ShownUncertainty.h"
#include "uncertainty/ReadingResolution.h"

#include "CaseName.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

using namespace mirelon;

namespace {

// Three tables and two plain tests follow a reading's figures from text to verdict: the resolution
// of the typed digits, the uncertainty percentage as shown, and the ratio of tolerance to that
// shown percentage. Each row pairs an input with the result wanted, and an empty optional stands
// for "no result", which is not the same as zero. Most checks compare doubles exactly, so a
// rounded result has to be the very double its decimal literal gives. The cases share no state.
struct ResolutionCase {
    const char* name;
    const char16_t* text;
    std::optional<double> resolution;
};

class ReadingResolutionTest : public ::testing::TestWithParam<ResolutionCase> {};

TEST_P(ReadingResolutionTest, IsOneUnitOfTheLastDigitTyped) {
    const ResolutionCase& c = GetParam();
    // Comparing optionals keeps std::nullopt apart from 0.0, so a refused text and a vanishingly
    // small resolution cannot be confused.
    EXPECT_EQ(ReadingResolution(c.text), c.resolution);
}

// The unit is ten to the exponent less the decimals typed: "1.2e3" gives 10^(3-1) = 100 and
// "1.25E-2" gives 10^(-2-2) = 1e-4. The value itself plays no part: "0e-330" underflows to 0.0,
// while "0e400" overflows and has no resolution.
INSTANTIATE_TEST_SUITE_P(
    Texts, ReadingResolutionTest,
    ::testing::Values(
        ResolutionCase{"trailingZeroCounts", u"12.040", 0.001}, ResolutionCase{"whole", u"12", 1.0},
        ResolutionCase{"exponent", u"1.2e3", 100.0}, ResolutionCase{"comma", u"12,5", 0.1},
        ResolutionCase{"signed", u"-0.50", 0.01}, ResolutionCase{"negativeExponent", u"1.25E-2", 1e-4},
        ResolutionCase{"signedExponent", u"3e+2", 100.0}, ResolutionCase{"separatorLast", u"5.", 1.0},
        ResolutionCase{"separatorFirst", u",25", 0.01}, ResolutionCase{"belowTheDoubles", u"0e-330", 0.0},
        ResolutionCase{"beyondTheDoubles", u"0e400", std::nullopt},
        ResolutionCase{"notANumber", u"12 mA", std::nullopt}, ResolutionCase{"empty", u"", std::nullopt}),
    CaseName());

// One digit of 0.001 spans half a digit to each side, and a rectangular distribution of half-width
// 0.0005 has the standard deviation 0.0005 / sqrt(3).
TEST(ReadingResolutionTest, SpreadsOneDigitRectangularly) {
    // 0.001 / (2 * 1.7320508075688772)
    EXPECT_DOUBLE_EQ(ResolutionUncertainty(0.001), 0.00028867513459481287);
}

struct ShownPercentCase {
    const char* name;
    double percent;
    double shown;
};

class ShownUncertaintyPercentTest : public ::testing::TestWithParam<ShownPercentCase> {};

TEST_P(ShownUncertaintyPercentTest, KeepsTwoDigitsRoundedUp) {
    const ShownPercentCase& c = GetParam();
    EXPECT_EQ(ShownUncertaintyPercent(c.percent), c.shown);
}

// Rounding goes up at the second significant digit whatever the decade: 12.01 gives 13 and 451
// gives 460. The slack that absorbs binary noise must stay well under 0.0240001's relative excess
// of about 4e-6, which still has to round up. Zero has no leading digit and stays zero.
INSTANTIATE_TEST_SUITE_P(
    Percents, ShownUncertaintyPercentTest,
    ::testing::Values(ShownPercentCase{"roundedUp", 0.0231, 0.024},
                      // The double nearest 0.024 lies a hair above it.
                      ShownPercentCase{"exactStays", 0.024, 0.024},
                      // 100 * 0.00384 / 16 in binary: the arithmetic's noise is no digit.
                      ShownPercentCase{"workedOutExactStays", 100 * 0.00384 / 16, 0.024},
                      ShownPercentCase{"justAboveGoesUp", 0.0240001, 0.025},
                      ShownPercentCase{"carryToTheNextDecade", 0.0991, 0.1},
                      ShownPercentCase{"largeValue", 12.01, 13.0},
                      ShownPercentCase{"wholeTwoDigits", 45.0, 45.0},
                      ShownPercentCase{"hundreds", 451.0, 460.0}, ShownPercentCase{"zero", 0.0, 0.0}),
    CaseName());

struct RatioCase {
    const char* name;
    double tolerance;
    std::vector<double> shownPercents;
    std::optional<double> ratio;
};

class TestUncertaintyRatioTest : public ::testing::TestWithParam<RatioCase> {};

// The largest percentage gives the smallest ratio, so the worst point decides wherever it stands
// in the list; in the worked example it is the middle one.
TEST_P(TestUncertaintyRatioTest, IsTheToleranceOverTheLargestShownUncertaintyToOneDecimal) {
    const RatioCase& c = GetParam();
    EXPECT_EQ(TestUncertaintyRatio(c.tolerance, c.shownPercents), c.ratio);
}

// With no percentage, or only a zero one, there is nothing to divide by and no ratio is expected.
// Cutting off instead of rounding would turn 6.999999999999999 into 6.9.
INSTANTIATE_TEST_SUITE_P(Ratios, TestUncertaintyRatioTest,
                         ::testing::Values(
                             // 0.25 / 0.027 = 9.259, the worked example's phase
                             RatioCase{"workedExample", 0.25, {0.018, 0.027, 0.024}, 9.3},
                             // 0.3 / 0.07 = 4.2857
                             RatioCase{"roundedUp", 0.3, {0.07}, 4.3},
                             // 0.3 / 0.08 = 3.75: half-way, away from zero
                             RatioCase{"halfWay", 0.3, {0.08}, 3.8},
                             // 0.25 / 0.063 = 3.968: shown 4.0, judged as shown
                             RatioCase{"justBelowFour", 0.25, {0.063}, 4.0},
                             // 0.25 / 0.064 = 3.906
                             RatioCase{"belowFour", 0.25, {0.064}, 3.9},
                             RatioCase{"exactlyFour", 0.2, {0.05}, 4.0},
                             // 0.7 / 0.1 is 6.999999999999999 in binary
                             RatioCase{"binaryNoiseIsNoTenth", 0.7, {0.1}, 7.0},
                             RatioCase{"noPoint", 0.25, {}, std::nullopt},
                             RatioCase{"zeroUncertainty", 0.25, {0.0}, std::nullopt}),
                         CaseName());

// The first separator is the decimal one, and a whole ratio keeps its ".0". The limit is strict:
// 3.9 is low and 4.0 is not, so a ratio of 3.968 shown as 4.0 escapes the note.
TEST(TestUncertaintyRatioTest, ShowsOneDecimalAndFlagsBelowFour) {
    EXPECT_EQ(RatioText(4.3, {u'.', u','}), u"4.3:1");
    EXPECT_EQ(RatioText(9.2, {u',', u' '}), u"9,2:1");
    EXPECT_EQ(RatioText(12.0, {u'.', u','}), u"12.0:1");
    EXPECT_TRUE(IsLowRatio(3.9));
    EXPECT_FALSE(IsLowRatio(4.0));
    EXPECT_EQ(kLowRatioNote, u"TUR inférieur à 4:1");
}

} // namespace
