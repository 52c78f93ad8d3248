// SPDX-License-Identifier: MIT
#include "uncertainty/PhaseJudging.h"

#include "uncertainty/ShownUncertainty.h"

namespace mirelon {

JudgedPhase JudgePhase(const UncertaintyBudget& budget, DecisionRule rule, std::optional<double> tolerance,
                       std::span<const PhaseReading> readings) {
    JudgedPhase phase;
    std::vector<std::optional<Decision>> decisions;
    std::vector<double> shownPercents;
    for (const PhaseReading& reading : readings) {
        JudgedPoint point;
        if (reading.inputAtOutput) {
            point.uncertainty = budget.Point(*reading.inputAtOutput, reading.text);
        }
        if (point.uncertainty) {
            point.shownPercent = ShownUncertaintyPercent(point.uncertainty->percentOfSpan);
            shownPercents.push_back(*point.shownPercent);
        }
        if (tolerance && reading.shownError) {
            point.decision = Decide(rule, *reading.shownError, *tolerance, point.shownPercent);
        }
        decisions.push_back(point.decision);
        phase.points.push_back(point);
    }
    phase.decision = PhaseDecision(decisions);
    if (tolerance) {
        phase.ratio = TestUncertaintyRatio(*tolerance, shownPercents);
    }
    return phase;
}

bool Passes(Decision decision) {
    return decision == Decision::Conforming || decision == Decision::ConditionallyConforming;
}

} // namespace mirelon
