// SPDX-License-Identifier: MIT
#include "database/Migrations.h"

#include "database/Sql.h"

namespace mirelon {

RecordsFault NewerSchemaFault(const QString& path, int version, int known) {
    return RecordsFault::Unavailable(
        QStringLiteral("%1 vient d'une version plus récente de Mirelon (schéma %2, "
                       "cette version lit jusqu'au schéma %3)")
            .arg(Quoted(path))
            .arg(version)
            .arg(known));
}

int SchemaVersion(const QSqlDatabase& db) {
    Sql version(db, QStringLiteral("PRAGMA user_version"));
    version.Run().Next();
    return version.Value(0).toInt();
}

void Migrate(const QSqlDatabase& db, std::span<const SchemaStep> steps, int target) {
    const int known = static_cast<int>(steps.size());
    for (;;) {
        // Another program may be upgrading the same file: the version is read under the write lock.
        WriteTransaction transaction(db);
        const int version = SchemaVersion(db);
        if (version > known) {
            throw NewerSchemaFault(db.databaseName(), version, known);
        }
        if (version >= target) {
            return;
        }
        for (const SchemaAction& action : steps[static_cast<std::size_t>(version)]) {
            if (const auto* statement = std::get_if<const char*>(&action)) {
                RunStatement(db, QString::fromUtf8(*statement));
            } else {
                std::get<void (*)(const QSqlDatabase&)>(action)(db);
            }
        }
        // A pragma takes no bound value; the number comes from the step count, never from outside.
        RunStatement(db, QStringLiteral("PRAGMA user_version = %1").arg(version + 1));
        transaction.Commit();
    }
}

} // namespace mirelon
