// SPDX-License-Identifier: MIT
// One committed edit of a draft, as the sheet saves it: a reading, an applied input, the tolerance,
// the technician, "Sans réglage", the day's reference junction temperature, the reference standard,
// a condition of the day or the procedure. Each names its cell by set
// point and direction, never by row.
#pragma once

#include "calibration/CalibrationSheet.h"
#include "checks/ReadingProvenance.h"

#include <QString>

#include <optional>
#include <variant>

namespace mirelon {

struct ReadingChange {
    SetPoint point;
    Phase phase = Phase::Before;
    QString text; // empty clears the reading
    // Where a captured reading came from; none for a typed one.
    std::optional<ReadingProvenance> provenance = std::nullopt;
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

// A thermocouple input's reference junction on the day of the check; the instrument keeps its own.
struct ColdJunctionChange {
    double celsius = 0.0;
};

// The reference standard of the register the check is made with; none clears the choice.
struct StandardChange {
    std::optional<qint64> standardId;
};

enum class RecordCondition { AmbientTemperature, Humidity, Procedure };

// One of the texts the record keeps as typed besides its readings; empty clears it.
struct ConditionChange {
    RecordCondition condition = RecordCondition::AmbientTemperature;
    QString text;
};

using DraftChange = std::variant<ReadingChange, AppliedInputChange, ToleranceChange, TechnicianChange,
                                 AdjustmentChange, ColdJunctionChange, StandardChange, ConditionChange>;

} // namespace mirelon
