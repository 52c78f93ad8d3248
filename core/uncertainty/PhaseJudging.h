// SPDX-License-Identifier: MIT
// A phase's points decided under the instrument's rule: each point's expanded uncertainty, its U% as
// shown, its decision, and the phase's worst decision and test uncertainty ratio.
#pragma once

#include "uncertainty/DecisionRule.h"
#include "uncertainty/PointUncertainty.h"

#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace mirelon {

struct PhaseReading {
    std::optional<double> inputAtOutput; // the row's u_in,out (UncertaintyBudget::InputAtOutput)
    std::u16string_view text;            // the reading as typed
    std::optional<double> shownError;    // none while the reading cannot be judged
};

struct JudgedPoint {
    std::optional<PointUncertainty> uncertainty;
    std::optional<double> shownPercent; // U% as shown
    std::optional<Decision> decision;   // none while the point has no shown error
};

struct JudgedPhase {
    std::vector<JudgedPoint> points;
    std::optional<Decision> decision; // the worst point's; none while one is missing
    std::optional<double> ratio;      // the TUR, none without a U
};

// Without a tolerance nothing is decided; the uncertainties are worked out all the same.
JudgedPhase JudgePhase(const UncertaintyBudget& budget, DecisionRule rule, std::optional<double> tolerance,
                       std::span<const PhaseReading> readings);

// Whether a decision lets the instrument pass: conforming, or conforming within the uncertainty.
bool Passes(Decision decision);

} // namespace mirelon
