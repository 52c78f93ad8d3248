// SPDX-License-Identifier: MIT
// The rule an instrument's verdicts are decided under, and each point's decision: the shown error
// e against the tolerance T, both in % of span, widened or narrowed by the point's shown U%.
#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace mirelon {

enum class DecisionRule {
    Simple,    // conforms while |e| <= T
    GuardBand, // conforms while |e| <= T - U%, the guard band w = U
    NonBinary, // the four decisions below
};

// From best to worst, so that a phase takes the greatest.
enum class Decision { Conforming, ConditionallyConforming, ConditionallyNonConforming, NonConforming };

// As the records keep them: "simple", "guard_band", "non_binary".
std::string_view DecisionRuleKey(DecisionRule rule);
std::optional<DecisionRule> DecisionRuleFromKey(std::string_view key);
// « Acceptation simple », « Bande de garde (w = U) », « Non binaire ».
std::u16string_view DecisionRuleName(DecisionRule rule);

// "conforming", "conditionally_conforming", "conditionally_non_conforming", "non_conforming".
std::string_view DecisionKey(Decision decision);
std::optional<Decision> DecisionFromKey(std::string_view key);
// « Conforme », « Conforme sous réserve », « Non conforme sous réserve », « Non conforme ».
std::u16string_view DecisionName(Decision decision);

// The decision on a shown error under `rule`, with the point's U% as shown; without one (its
// uncertainty not worked out) every rule falls back to simple acceptance. A value right at an
// edge takes the better side.
Decision Decide(DecisionRule rule, double shownError, double tolerance, std::optional<double> shownPercent);

// The worst point's decision; none without points or while one has no decision.
std::optional<Decision> PhaseDecision(std::span<const std::optional<Decision>> points);

} // namespace mirelon
