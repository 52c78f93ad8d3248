// SPDX-License-Identifier: MIT
#include "checks/DraftVersion.h"

#include "database/RecordsFault.h"
#include "database/Sql.h"

namespace mirelon {

qint64 ClaimDraftVersion(const QSqlDatabase& db, const RecordKey& key) {
    Sql claim(db, QStringLiteral("UPDATE calibration_records SET row_version = row_version + 1 "
                                 "WHERE id = :id AND row_version = :version AND status = 'draft'"));
    claim.Bind(QStringLiteral(":id"), key.id).Bind(QStringLiteral(":version"), key.version).Run();
    if (claim.Affected() == 1) {
        return key.version + 1;
    }
    Sql found(db, QStringLiteral("SELECT tag, status FROM calibration_records WHERE id = :id"));
    found.Bind(QStringLiteral(":id"), key.id).Run();
    if (!found.Next()) {
        throw RecordsFault::Refused(QStringLiteral("Ce relevé n'existe plus dans le registre."));
    }
    const QString tag = Quoted(found.Value(0).toString());
    if (found.Value(1).toString() == QStringLiteral("closed")) {
        throw RecordsFault(
            RecordsFault::Kind::Conflict,
            QStringLiteral("Le relevé de %1 est clos ; il ne peut plus être modifié.").arg(tag));
    }
    throw RecordsFault(RecordsFault::Kind::Conflict,
                       QStringLiteral("Le relevé de %1 a été modifié ailleurs depuis son chargement ; "
                                      "ses changements sont repris, retapez la valeur pour l'enregistrer.")
                           .arg(tag));
}

} // namespace mirelon
