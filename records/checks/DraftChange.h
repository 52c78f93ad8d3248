// SPDX-License-Identifier: MIT
// One committed edit of a draft, as the sheet saves it: a reading, an applied input, the tolerance,
// the technician or "Sans réglage". Each names its cell by set point and direction, never by row.
#pragma once

#include "calibration/CalibrationSheet.h"

#include <QString>

#include <optional>
#include <variant>

namespace mirelon {

struct ReadingChange {
    SetPoint point;
    Phase phase = Phase::Before;
    QString text; // empty clears the reading
};

struct AppliedInputChange {
    SetPoint point;
    std::optional<QString> text; // none puts the set point's own input back
};

struct ToleranceChange {
    QString text;
};

struct TechnicianChange {
    QString name;
};

struct AdjustmentChange {
    bool withoutAdjustment = false;
};

using DraftChange =
    std::variant<ReadingChange, AppliedInputChange, ToleranceChange, TechnicianChange, AdjustmentChange>;

} // namespace mirelon
