// SPDX-License-Identifier: MIT
#include "uncertainty/DecisionRule.h"

#include "calibration/LoopCheck.h"
#include "uncertainty/ShownDigits.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace mirelon {

namespace {

template <typename Value> struct Naming {
    Value value;
    std::string_view key;
    std::u16string_view name;
};

constexpr std::array<Naming<DecisionRule>, 3> kRules{{
    {DecisionRule::Simple, "simple", u"Acceptation simple"},
    {DecisionRule::GuardBand, "guard_band", u"Bande de garde (w = U)"},
    {DecisionRule::NonBinary, "non_binary", u"Non binaire"},
}};

constexpr std::array<Naming<Decision>, 4> kDecisions{{
    {Decision::Conforming, "conforming", u"Conforme"},
    {Decision::ConditionallyConforming, "conditionally_conforming", u"Conforme sous réserve"},
    {Decision::ConditionallyNonConforming, "conditionally_non_conforming", u"Non conforme sous réserve"},
    {Decision::NonConforming, "non_conforming", u"Non conforme"},
}};

template <typename Value, std::size_t N>
const Naming<Value>& NamingOf(const std::array<Naming<Value>, N>& namings, Value value) {
    return *std::find_if(namings.begin(), namings.end(),
                         [&](const auto& naming) { return naming.value == value; });
}

template <typename Value, std::size_t N>
std::optional<Value> FromKey(const std::array<Naming<Value>, N>& namings, std::string_view key) {
    const auto found =
        std::find_if(namings.begin(), namings.end(), [&](const auto& naming) { return naming.key == key; });
    return found == namings.end() ? std::nullopt : std::optional<Value>(found->value);
}

// Whether |e| lies within T + offset, the edge as the shown decimals place it.
bool Within(double shownError, double tolerance, double offset) {
    return !ExceedsTolerance(shownError, ShownDigits(tolerance + offset));
}

} // namespace

std::string_view DecisionRuleKey(DecisionRule rule) {
    return NamingOf(kRules, rule).key;
}

std::optional<DecisionRule> DecisionRuleFromKey(std::string_view key) {
    return FromKey(kRules, key);
}

std::u16string_view DecisionRuleName(DecisionRule rule) {
    return NamingOf(kRules, rule).name;
}

std::string_view DecisionKey(Decision decision) {
    return NamingOf(kDecisions, decision).key;
}

std::optional<Decision> DecisionFromKey(std::string_view key) {
    return FromKey(kDecisions, key);
}

std::u16string_view DecisionName(Decision decision) {
    return NamingOf(kDecisions, decision).name;
}

Decision Decide(DecisionRule rule, double shownError, double tolerance, std::optional<double> shownPercent) {
    const bool withinTolerance = !ExceedsTolerance(shownError, tolerance);
    if (rule == DecisionRule::Simple || !shownPercent) {
        return withinTolerance ? Decision::Conforming : Decision::NonConforming;
    }
    const bool withinGuard = Within(shownError, tolerance, -*shownPercent);
    if (rule == DecisionRule::GuardBand) {
        return withinGuard ? Decision::Conforming : Decision::NonConforming;
    }
    if (withinGuard) {
        return Decision::Conforming;
    }
    if (withinTolerance) {
        return Decision::ConditionallyConforming;
    }
    return Within(shownError, tolerance, *shownPercent) ? Decision::ConditionallyNonConforming
                                                        : Decision::NonConforming;
}

std::optional<Decision> PhaseDecision(std::span<const std::optional<Decision>> points) {
    if (points.empty()) {
        return std::nullopt;
    }
    Decision worst = Decision::Conforming;
    for (const std::optional<Decision>& point : points) {
        if (!point) {
            return std::nullopt;
        }
        worst = std::max(worst, *point);
    }
    return worst;
}

} // namespace mirelon
