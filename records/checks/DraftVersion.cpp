// SPDX-License-Identifier: MIT
#include "checks/DraftVersion.h"

#include "database/IsoTime.h"
#include "database/LocalAccount.h"
#include "database/RecordsFault.h"
#include "database/Sql.h"

namespace mirelon {

namespace {
// " (par « tech2 », le 14/03/2026 à 09:31)", or nothing for a change made before changes were signed.
QString ChangedByAndWhen(const QVariant& author, const QVariant& time) {
    const QDateTime when = FromIsoText(time.toString());
    if (author.isNull() || !when.isValid()) {
        return {};
    }
    return QStringLiteral(" (par %1, le %2 à %3)")
        .arg(Quoted(author.toString()), when.toString(QStringLiteral("dd/MM/yyyy")),
             when.toString(QStringLiteral("HH:mm")));
}
} // namespace

QString ChangeAuthor(const QSqlDatabase& db) {
    // A server signs each change itself with its session's role; this is only what the row holds
    // until its trigger does.
    if (!db.userName().isEmpty()) {
        return db.userName();
    }
    return LocalAccount();
}

qint64 ClaimDraftVersion(const QSqlDatabase& db, const RecordKey& key, const QDateTime& now) {
    Sql claim(db, QStringLiteral("UPDATE calibration_records SET row_version = row_version + 1, "
                                 "changed_by = :author, changed_at = :now "
                                 "WHERE id = :id AND row_version = :version AND status = 'draft'"));
    claim.Bind(QStringLiteral(":author"), ChangeAuthor(db))
        .Bind(QStringLiteral(":now"), IsoText(now))
        .Bind(QStringLiteral(":id"), key.id)
        .Bind(QStringLiteral(":version"), key.version)
        .Run();
    if (claim.Affected() == 1) {
        return key.version + 1;
    }
    Sql found(db, QStringLiteral("SELECT tag, status, changed_by, changed_at FROM calibration_records "
                                 "WHERE id = :id"));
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
                       QStringLiteral("Le relevé de %1 a été modifié ailleurs depuis son chargement%2 ; "
                                      "ses changements sont repris, retapez la valeur pour l'enregistrer.")
                           .arg(tag, ChangedByAndWhen(found.Value(2), found.Value(3))));
}

} // namespace mirelon
