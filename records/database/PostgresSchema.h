// SPDX-License-Identifier: MIT
// The records' schema on a PostgreSQL server, one step a version as on SQLite (SqliteSchema.h): the
// same tables with the server's own types, the same two public views, the guards on closed records
// as PL/pgSQL trigger functions with the same messages, and a notice to listeners at every change
// of the register or its records. The version is kept in the table schema_version.
#pragma once

#include "database/Migrations.h"

namespace mirelon {

std::span<const SchemaStep> PostgresSchemaSteps();

// The channel the server notifies when the register or a record changes.
inline constexpr const char* kRegisterChannel = "mirelon_register";

} // namespace mirelon
