// SPDX-License-Identifier: MIT
// A record's two phases decided under its instrument's rule, with each point's expanded uncertainty
// from its standard's accuracy: what the closing keeps.
#pragma once

#include "checks/Record.h"
#include "uncertainty/PhaseJudging.h"

namespace mirelon {

struct RecordJudgement {
    JudgedPhase asFound;
    JudgedPhase asLeft;
};

// The budget of the record's loop and standard (none chosen: no uncertainty).
UncertaintyBudget RecordBudget(const Record& record);
// Each phase's points in the record's order.
RecordJudgement JudgeRecord(const Record& record);

// The verdict kept for a phase: its largest shown error, passing as its decision lets it; none while
// a point is not decided.
std::optional<Verdict> PhaseVerdict(const Record& record, std::optional<double> RecordPoint::*error,
                                    const JudgedPhase& phase);

} // namespace mirelon
