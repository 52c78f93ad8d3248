// SPDX-License-Identifier: MIT
// The schema's step that gives every record its trail: the table record_trail, one row for each
// committed change of a record (checks/RecordTrail.h), which no statement may change or remove, and
// the public view audit_trail over it. On a server the server stamps each entry with its session's
// role and its clock, whatever the client sent.
#pragma once

#include "database/Migrations.h"

namespace mirelon {

const SchemaStep& SqliteTrailStep();
// Without the statement that fixes the search path of the functions it makes, which the server's
// schema runs after it.
const SchemaStep& PostgresTrailStep();

// Whether the records have their trail yet: not while an older schema is brought up.
bool HasTrail(const QSqlDatabase& db);

} // namespace mirelon
