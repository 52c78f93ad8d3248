// SPDX-License-Identifier: MIT
// The records' schema on SQLite, one step a version: the tables, the two public views
// (`instruments`, `calibration_points`) and the triggers that keep closed records as they were
// closed. docs/records.md describes the file for the tools that read it.
#pragma once

#include "database/Migrations.h"

namespace mirelon {

std::span<const SchemaStep> SqliteSchemaSteps();

inline int CurrentSchemaVersion() {
    return static_cast<int>(SqliteSchemaSteps().size());
}

} // namespace mirelon
