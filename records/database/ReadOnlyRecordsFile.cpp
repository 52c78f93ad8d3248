// SPDX-License-Identifier: MIT
#include "database/ReadOnlyRecordsFile.h"

#include "database/DatabaseFile.h"
#include "database/Migrations.h"
#include "database/RecordsFault.h"
#include "database/ServerAddress.h"
#include "database/SqlEngine.h"
#include "database/SqlFault.h"
#include "database/SqliteSchema.h"

#include <QFileInfo>
#include <QSqlError>

namespace mirelon {

namespace {
// Checked before the connection is set up, so that a missing file is never made.
const QString& Inspected(const QString& path) {
    if (IsServerUri(path)) {
        return path;
    }
    if (!QFileInfo::exists(path)) {
        throw RecordsFault::Unavailable(QStringLiteral("%1 n'existe pas").arg(Quoted(path)));
    }
    InspectReadOnly(path, CurrentSchemaVersion());
    return path;
}
} // namespace

ReadOnlyRecordsFile::ReadOnlyRecordsFile(const QString& path) : connection_(Inspected(path)) {
    QSqlDatabase db = connection_.Db();
    if (!db.isOpen() && !db.open()) {
        throw SqlFault(db.lastError(), db);
    }
    if (const int version = ReadSchemaVersion(db); version < CurrentSchemaVersion()) {
        throw RecordsFault::Unavailable(
            QStringLiteral("%1 est au schéma %2, plus ancien que celui de ce programme : Mirelon le met "
                           "à jour quand il l'ouvre pour écrire")
                .arg(Quoted(IsServerUri(path) ? ServerUriShown(path) : path))
                .arg(version));
    }
}

} // namespace mirelon
