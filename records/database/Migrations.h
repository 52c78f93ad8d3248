// SPDX-License-Identifier: MIT
// The schema's versions, as the database keeps them (SqlEngine.h): step k takes a database of version k to
// version k + 1 in one transaction of its own, so a file of any earlier version, the empty file
// (version 0) included, reaches the current one step by step.
#pragma once

#include "database/RecordsFault.h"

#include <QSqlDatabase>

#include <span>
#include <variant>
#include <vector>

namespace mirelon {

// One action of a step: a statement, or code that works on the rows the step's statements left,
// run in the step's transaction.
using SchemaAction = std::variant<const char*, void (*)(const QSqlDatabase&)>;
// The actions of one step, run in order.
using SchemaStep = std::vector<SchemaAction>;

// The refusal of a file whose schema is newer than the steps this program knows.
RecordsFault NewerSchemaFault(const QString& path, int version, int known);

// Runs the steps from the database's version up to `target` (at most steps.size()); refuses, and
// writes nothing to, a database whose version is beyond the steps.
void Migrate(const QSqlDatabase& db, std::span<const SchemaStep> steps, int target);

} // namespace mirelon
