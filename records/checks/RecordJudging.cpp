// SPDX-License-Identifier: MIT
#include "checks/RecordJudging.h"

#include "number/MeasurementText.h"

namespace mirelon {

namespace {
// Judges a record's as-found and as-left readings against one uncertainty budget, and derives the
// verdict of a phase from the result. The input applied at a point is the typed text when there is
// one, otherwise the value its percentage gives on the loop's scales. Its effect at the output is
// computed once per point, then both phases are judged with it, member pointers choosing which
// texts and errors are read.
std::optional<double> AppliedInput(const Record& record, const RecordPoint& point) {
    if (point.appliedText) {
        return MeasurementValue(point.appliedText->toStdU16String());
    }
    return SetPointInput(record.loop.scales, point.point.percent);
}

// The entries of inputsAtOutput are matched to the record's points by index, so both must have the
// same length and order.
JudgedPhase JudgeOne(const Record& record, const UncertaintyBudget& budget,
                     const std::vector<std::optional<double>>& inputsAtOutput, QString RecordPoint::*text,
                     std::optional<double> RecordPoint::*error) {
    // The texts are all converted before the first reading is built from them, and they stay alive
    // until JudgePhase returns.
    std::vector<std::u16string> texts;
    texts.reserve(record.points.size());
    for (const RecordPoint& p : record.points) {
        texts.push_back((p.*text).toStdU16String());
    }
    std::vector<PhaseReading> readings;
    for (std::size_t i = 0; i < record.points.size(); ++i) {
        readings.push_back({inputsAtOutput[i], texts[i], record.points[i].*error});
    }
    return JudgePhase(budget, record.identity.rule, record.tolerance, readings);
}
} // namespace

UncertaintyBudget RecordBudget(const Record& record) {
    const InstrumentUnits units{record.loop.inputUnit.toStdU16String(),
                                record.loop.outputUnit.toStdU16String()};
    return UncertaintyBudget(record.loop.scales, record.loop.transfer, units,
                             record.standard ? std::optional(record.standard->accuracy) : std::nullopt);
}

RecordJudgement JudgeRecord(const Record& record) {
    const UncertaintyBudget budget = RecordBudget(record);
    // The input's share is the same in both phases: worked out once a point.
    std::vector<std::optional<double>> inputsAtOutput;
    for (const RecordPoint& p : record.points) {
        const std::optional<double> applied = AppliedInput(record, p);
        // A point with no usable input still adds an empty entry, which keeps the later points at
        // their own index.
        inputsAtOutput.push_back(applied ? budget.InputAtOutput(*applied) : std::nullopt);
    }
    return {JudgeOne(record, budget, inputsAtOutput, &RecordPoint::asFoundText, &RecordPoint::asFoundError),
            JudgeOne(record, budget, inputsAtOutput, &RecordPoint::asLeftText, &RecordPoint::asLeftError)};
}

std::optional<Verdict> PhaseVerdict(const Record& record, std::optional<double> RecordPoint::*error,
                                    const JudgedPhase& phase) {
    if (!record.tolerance || !phase.decision) {
        return std::nullopt;
    }
    std::vector<std::optional<double>> errors;
    for (const RecordPoint& p : record.points) {
        errors.push_back(p.*error);
    }
    std::optional<Verdict> verdict = Judge(errors, *record.tolerance);
    if (verdict) {
        // The size of the error comes from Judge, but passing comes from the phase's decision. A
        // largest error of 0.4 under a tolerance of 0.5 is still kept as not conforming when the
        // decision does not pass.
        verdict->conforming = Passes(*phase.decision);
    }
    return verdict;
}

} // namespace mirelon
