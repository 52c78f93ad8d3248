// SPDX-License-Identifier: MIT
#include "database/Migrations.h"

#include "database/Sql.h"
#include "database/SqlEngine.h"

namespace mirelon {

RecordsFault NewerSchemaFault(const QString& path, int version, int known) {
    return RecordsFault::Unavailable(
        QStringLiteral("%1 vient d'une version plus récente de Mirelon (schéma %2, "
                       "cette version lit jusqu'au schéma %3)")
            .arg(Quoted(path))
            .arg(version)
            .arg(known));
}

void Migrate(const QSqlDatabase& db, std::span<const SchemaStep> steps, int target) {
    const int known = static_cast<int>(steps.size());
    for (;;) {
        // Another program may be upgrading the same file: the version is read under the write lock.
        WriteTransaction transaction(db);
        const int version = ReadSchemaVersion(db);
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
        WriteSchemaVersion(db, version + 1);
        transaction.Commit();
    }
}

} // namespace mirelon
