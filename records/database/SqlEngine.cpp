// SPDX-License-Identifier: MIT
#include "database/SqlEngine.h"

#include "database/PostgresSchema.h"
#include "database/Sql.h"
#include "database/SqliteSchema.h"

namespace mirelon {

namespace {
// The key of the advisory lock every write transaction on a server takes; any number agreed by
// every Mirelon works, this one spells "MIRE".
constexpr qint64 kWriteLockKey = 0x4d495245;
} // namespace

SqlEngine EngineOf(const QSqlDatabase& db) {
    return db.driverName() == DriverName(SqlEngine::Postgres) ? SqlEngine::Postgres : SqlEngine::Sqlite;
}

QString DriverName(SqlEngine engine) {
    return engine == SqlEngine::Postgres ? QStringLiteral("QPSQL") : QStringLiteral("QSQLITE");
}

QStringList BeginWriteStatements(SqlEngine engine) {
    if (engine == SqlEngine::Postgres) {
        return {QStringLiteral("BEGIN"),
                QStringLiteral("SELECT pg_advisory_xact_lock(%1)").arg(kWriteLockKey)};
    }
    return {QStringLiteral("BEGIN IMMEDIATE")};
}

QString InstantOf(SqlEngine engine, const QString& column) {
    return engine == SqlEngine::Postgres ? QStringLiteral("CAST(%1 AS TIMESTAMPTZ)").arg(column)
                                         : QStringLiteral("julianday(%1)").arg(column);
}

int ReadSchemaVersion(const QSqlDatabase& db) {
    if (EngineOf(db) == SqlEngine::Postgres) {
        Sql exists(db, QStringLiteral("SELECT to_regclass('schema_version') IS NOT NULL"));
        if (!exists.Run().Next() || !exists.Value(0).toBool()) {
            return 0;
        }
        Sql version(db, QStringLiteral("SELECT version FROM schema_version"));
        return version.Run().Next() ? version.Value(0).toInt() : 0;
    }
    Sql version(db, QStringLiteral("PRAGMA user_version"));
    version.Run().Next();
    return version.Value(0).toInt();
}

void WriteSchemaVersion(const QSqlDatabase& db, int version) {
    if (EngineOf(db) == SqlEngine::Postgres) {
        Sql(db, QStringLiteral("UPDATE schema_version SET version = :version"))
            .Bind(QStringLiteral(":version"), version)
            .Run();
        return;
    }
    // A pragma takes no bound value; the number comes from the step count, never from outside.
    RunStatement(db, QStringLiteral("PRAGMA user_version = %1").arg(version));
}

std::span<const SchemaStep> SchemaSteps(SqlEngine engine) {
    return engine == SqlEngine::Postgres ? PostgresSchemaSteps() : SqliteSchemaSteps();
}

} // namespace mirelon
