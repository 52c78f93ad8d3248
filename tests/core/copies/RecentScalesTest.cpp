// SPDX-License-Identifier: MIT
#include "copies/RecentScales.h"

#include "CaseName.h"

#include <gtest/gtest.h>

using namespace mirelon;

namespace {

constexpr DisplayFormat kFieldFormat{};

TEST(RecentScalesTest, KeepsDistinctPairsNewestFirst) {
    std::vector<Scales> recent;
    for (int i = 1; i <= 9; ++i) {
        recent = WithRecent(recent, {0, double(i), 0, 100});
    }
    ASSERT_EQ(recent.size(), kRecentScaleCount);
    EXPECT_EQ(recent.front(), (Scales{0, 9, 0, 100}));
    EXPECT_EQ(recent.back(), (Scales{0, 2, 0, 100})); // the oldest dropped out
    recent = WithRecent(recent, {0, 5, 0, 100});
    ASSERT_EQ(recent.size(), kRecentScaleCount);
    EXPECT_EQ(recent[0], (Scales{0, 5, 0, 100}));
    EXPECT_EQ(recent[1], (Scales{0, 9, 0, 100}));
    EXPECT_EQ(std::count(recent.begin(), recent.end(), Scales{0, 5, 0, 100}), 1);
}

TEST(RecentScalesTest, PairsAreTheNumbersTheFieldsShow) {
    EXPECT_EQ(ShownPair({0, 33.29999923706055, -1.00001, 1e20}, kFieldFormat), (Scales{0, 33.3, -1, 1e20}));
}

TEST(RecentScalesTest, CaptionShowsBothScales) {
    EXPECT_EQ(PairCaption({4, 20, 0, 100}, kFieldFormat, {}), u"4 … 20 → 0 … 100");
    EXPECT_EQ(PairCaption({0.5, 1.25, -27648, 1e20}, kFieldFormat, {u',', u'.'}),
              u"0,5 … 1,25 → -27648 … 1E+20");
}

TEST(RecentScalesTest, SettingReadsBackToTheSamePair) {
    for (const Scales pair :
         {Scales{4, 20, 0, 100}, Scales{-1e300, 1e300, 0.1, 0.1000001}, Scales{-27648, 27648, -10, 10}}) {
        EXPECT_EQ(ReadPairSetting(PairSetting(pair)), pair) << PairSetting(pair);
    }
    EXPECT_EQ(PairSetting({4, 20, 0.5, 100000}), "4 20 0.5 100000");
}

struct BadSetting {
    const char* name;
    const char* text;
};

class UnreadablePairSettingTest : public ::testing::TestWithParam<BadSetting> {};

TEST_P(UnreadablePairSettingTest, IsRefused) {
    EXPECT_EQ(ReadPairSetting(GetParam().text), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(
    Corrupt, UnreadablePairSettingTest,
    ::testing::Values(BadSetting{"empty", ""}, BadSetting{"threeNumbers", "4 20 0"},
                      BadSetting{"fiveNumbers", "4 20 0 100 5"}, BadSetting{"letters", "4 20 0 abc"},
                      BadSetting{"doubleSpace", "4  20 0 100"}, BadSetting{"commaDecimal", "4,5 20 0 100"},
                      BadSetting{"trailingSpace", "4 20 0 100 "}, BadSetting{"descendingInput", "20 4 0 100"},
                      BadSetting{"emptyOutput", "4 20 100 100"}, BadSetting{"notANumber", "4 20 0 nan"},
                      BadSetting{"infinite", "4 20 -inf 100"},
                      BadSetting{"beyondDoubleRange", "4 1e400 0 100"}),
    CaseName());

} // namespace
