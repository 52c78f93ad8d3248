// SPDX-License-Identifier: MIT
// The three decision rules at their edges, the names and keys they are kept and shown by, and a
// phase's verdict.
#include "uncertainty/DecisionRule.h"

#include "CaseName.h"

#include <gtest/gtest.h>

#include <vector>

using namespace mirelon;

namespace {

constexpr Decision kIn = Decision::Conforming;
constexpr Decision kInIf = Decision::ConditionallyConforming;
constexpr Decision kOutIf = Decision::ConditionallyNonConforming;
constexpr Decision kOut = Decision::NonConforming;

struct EdgeCase {
    const char* name;
    double error;
    double tolerance;
    double shownPercent;
    Decision simple;
    Decision guardBand;
    Decision nonBinary;
};

class DecisionEdgeTest : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(DecisionEdgeTest, EachRuleDecidesOnTheShownValues) {
    const EdgeCase& c = GetParam();
    for (const double error : {c.error, -c.error}) {
        EXPECT_EQ(Decide(DecisionRule::Simple, error, c.tolerance, c.shownPercent), c.simple) << error;
        EXPECT_EQ(Decide(DecisionRule::GuardBand, error, c.tolerance, c.shownPercent), c.guardBand) << error;
        EXPECT_EQ(Decide(DecisionRule::NonBinary, error, c.tolerance, c.shownPercent), c.nonBinary) << error;
    }
}

// T = 0.3 and U% = 0.1, whose difference is 0.19999999999999998 in binary: the edges are the
// decimals 0.2, 0.3 and 0.4. Then T = 0.25 and U% = 0.05: 0.2, 0.25 and 0.3.
INSTANTIATE_TEST_SUITE_P(
    Edges, DecisionEdgeTest,
    ::testing::Values(EdgeCase{"wellWithin", 0.05, 0.3, 0.1, kIn, kIn, kIn},
                      EdgeCase{"atTheGuardBand", 0.2, 0.3, 0.1, kIn, kIn, kIn},
                      EdgeCase{"pastTheGuardBand", 0.21, 0.3, 0.1, kIn, kOut, kInIf},
                      EdgeCase{"atTheTolerance", 0.3, 0.3, 0.1, kIn, kOut, kInIf},
                      EdgeCase{"pastTheTolerance", 0.31, 0.3, 0.1, kOut, kOut, kOutIf},
                      EdgeCase{"atTheToleranceAndU", 0.4, 0.3, 0.1, kOut, kOut, kOutIf},
                      EdgeCase{"pastTheToleranceAndU", 0.41, 0.3, 0.1, kOut, kOut, kOut},
                      EdgeCase{"quarterAtTheGuardBand", 0.2, 0.25, 0.05, kIn, kIn, kIn},
                      EdgeCase{"quarterPastTheGuardBand", 0.21, 0.25, 0.05, kIn, kOut, kInIf},
                      EdgeCase{"quarterAtTheTolerance", 0.25, 0.25, 0.05, kIn, kOut, kInIf},
                      EdgeCase{"quarterPastTheTolerance", 0.26, 0.25, 0.05, kOut, kOut, kOutIf},
                      EdgeCase{"quarterAtTheToleranceAndU", 0.3, 0.25, 0.05, kOut, kOut, kOutIf},
                      EdgeCase{"quarterPastTheToleranceAndU", 0.31, 0.25, 0.05, kOut, kOut, kOut},
                      // A guard band wider than the tolerance leaves nothing conforming, not even 0.
                      EdgeCase{"guardWiderThanTolerance", 0.0, 0.1, 0.12, kIn, kOut, kInIf},
                      // The worked example: e = 0.03, U% = 0.027, T = 0.25.
                      EdgeCase{"workedExample", 0.03, 0.25, 0.027, kIn, kIn, kIn}),
    CaseName());

TEST(DecisionRuleTest, FallsBackToSimpleAcceptanceWithoutAnUncertainty) {
    for (const DecisionRule rule : {DecisionRule::Simple, DecisionRule::GuardBand, DecisionRule::NonBinary}) {
        EXPECT_EQ(Decide(rule, 0.3, 0.3, std::nullopt), kIn);
        EXPECT_EQ(Decide(rule, -0.31, 0.3, std::nullopt), kOut);
    }
}

TEST(DecisionRuleTest, KeysAndNamesAsKeptAndShown) {
    const std::vector<std::tuple<DecisionRule, std::string_view, std::u16string_view>> rules{
        {DecisionRule::Simple, "simple", u"Acceptation simple"},
        {DecisionRule::GuardBand, "guard_band", u"Bande de garde (w = U)"},
        {DecisionRule::NonBinary, "non_binary", u"Non binaire"}};
    for (const auto& [rule, key, name] : rules) {
        EXPECT_EQ(DecisionRuleKey(rule), key);
        EXPECT_EQ(DecisionRuleName(rule), name);
        EXPECT_EQ(DecisionRuleFromKey(key), rule);
    }
    const std::vector<std::tuple<Decision, std::string_view, std::u16string_view>> decisions{
        {kIn, "conforming", u"Conforme"},
        {kInIf, "conditionally_conforming", u"Conforme sous réserve"},
        {kOutIf, "conditionally_non_conforming", u"Non conforme sous réserve"},
        {kOut, "non_conforming", u"Non conforme"}};
    for (const auto& [decision, key, name] : decisions) {
        EXPECT_EQ(DecisionKey(decision), key);
        EXPECT_EQ(DecisionName(decision), name);
        EXPECT_EQ(DecisionFromKey(key), decision);
    }
    EXPECT_FALSE(DecisionRuleFromKey("Simple"));
    EXPECT_FALSE(DecisionFromKey(""));
}

TEST(DecisionRuleTest, PhaseTakesItsWorstPoint) {
    const std::vector<std::optional<Decision>> mixed{kIn, kOutIf, kInIf, kIn};
    EXPECT_EQ(PhaseDecision(mixed), kOutIf);
    const std::vector<std::optional<Decision>> allIn{kIn, kIn};
    EXPECT_EQ(PhaseDecision(allIn), kIn);
    const std::vector<std::optional<Decision>> withOut{kInIf, kOut, kOutIf};
    EXPECT_EQ(PhaseDecision(withOut), kOut);
    const std::vector<std::optional<Decision>> missing{kIn, std::nullopt, kOut};
    EXPECT_FALSE(PhaseDecision(missing)) << "a reading missing";
    EXPECT_FALSE(PhaseDecision({}));
}

} // namespace
