// SPDX-License-Identifier: MIT
// The one place where the two engines the records run on differ: SQLite (the embedded file) and
// PostgreSQL (a team's server). Every other statement is one text that both engines read alike;
// what they say differently is a piece of text or a step here, chosen by the connection's driver.
#pragma once

#include "database/Migrations.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <span>

namespace mirelon {

enum class SqlEngine { Sqlite, Postgres };

SqlEngine EngineOf(const QSqlDatabase& db);

// Qt's driver for the engine: QSQLITE, QPSQL.
QString DriverName(SqlEngine engine);

// The statements that open a write transaction. SQLite's BEGIN IMMEDIATE takes the file's write
// lock at once; on a server the same one-writer-at-a-time rule is a transaction-level advisory lock,
// so that closings (which read the chain's last digest) and schema upgrades never interleave.
QStringList BeginWriteStatements(SqlEngine engine);

// An expression giving the instant an ISO 8601 text with its offset stands for, to sort by.
QString InstantOf(SqlEngine engine, const QString& column);

// The schema's version as the database keeps it; 0 for an empty database.
int ReadSchemaVersion(const QSqlDatabase& db);
// Written in the transaction of the step that reached it.
void WriteSchemaVersion(const QSqlDatabase& db, int version);

// The schema's steps for the engine, one a version; both engines have the same versions.
std::span<const SchemaStep> SchemaSteps(SqlEngine engine);

} // namespace mirelon
