// SPDX-License-Identifier: MIT
#include "checks/ChainVerification.h"

#include "checks/RecordChain.h"
#include "checks/RecordDigest.h"
#include "database/DatabaseFile.h"
#include "database/Migrations.h"
#include "database/ReadOnlyConnection.h"
#include "database/RecordsFault.h"
#include "database/SqlEngine.h"
#include "database/SqlFault.h"
#include "database/SqliteSchema.h"

#include <QFileInfo>
#include <QSqlError>

namespace mirelon {

ChainCheck CheckChain(const QSqlDatabase& db) {
    ChainCheck check{{}, kChainStart};
    for (const ChainLink& link : ClosedChain(db)) {
        ChainFault fault{link.reportNumber, false, false};
        fault.contentChanged =
            link.digest.isEmpty() ||
            TextDigest(CanonicalRecordText(db, link.id, link.previousDigest)) != link.digest;
        fault.chainBroken = link.previousDigest != check.lastDigest;
        if (fault.contentChanged || fault.chainBroken) {
            check.faults.push_back(fault);
        }
        check.lastDigest = link.digest;
    }
    return check;
}

ChainCheck CheckRecordsFile(const QString& path) {
    if (!QFileInfo::exists(path)) {
        throw RecordsFault::Unavailable(QStringLiteral("%1 n'existe pas").arg(Quoted(path)));
    }
    InspectReadOnly(path, CurrentSchemaVersion());
    const ReadOnlyConnection connection(path);
    QSqlDatabase db = connection.Db();
    if (!db.open()) {
        throw SqlFault(db.lastError(), db);
    }
    if (const int version = ReadSchemaVersion(db); version < CurrentSchemaVersion()) {
        throw RecordsFault::Unavailable(
            QStringLiteral("%1 est au schéma %2, d'avant les empreintes : Mirelon les calcule "
                           "quand il l'ouvre pour écrire")
                .arg(Quoted(path))
                .arg(version));
    }
    return CheckChain(db);
}

} // namespace mirelon
