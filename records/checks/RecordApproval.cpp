// SPDX-License-Identifier: MIT
#include "checks/RecordApproval.h"

#include "database/RecordsDatabase.h"
#include "database/RecordsFault.h"
#include "database/SigningConnection.h"
#include "database/Sql.h"
#include "database/SqlEngine.h"

namespace mirelon {

namespace {
// Who signs on this connection: the server's session role, or the file's local signer.
QString Signer(RecordsDatabase& db, const QSqlDatabase& connection) {
    if (EngineOf(connection) != SqlEngine::Postgres) {
        return db.LocalSigner();
    }
    Sql role(connection, QStringLiteral("SELECT session_user"));
    return role.Run().Next() ? role.Value(0).toString() : QString();
}

void RequireApprovable(const QSqlDatabase& connection, qint64 recordId, const QString& signer) {
    Sql record(connection, QStringLiteral("SELECT status, report_number, changed_by FROM calibration_records "
                                          "WHERE id = :id"));
    if (!record.Bind(QStringLiteral(":id"), recordId).Run().Next()) {
        throw RecordsFault::Refused(QStringLiteral("Ce relevé n'existe plus dans le registre."));
    }
    if (record.Value(0).toString() != QStringLiteral("closed")) {
        throw RecordsFault::Refused(
            QStringLiteral("Un relevé en cours ne peut pas être approuvé : closez d'abord la vérification."));
    }
    const QString number = record.Value(1).toString();
    // Who closed it: its closing's signer, or for a record closed before signatures, who saved its
    // closing.
    QString closer = record.Value(2).toString();
    for (const Signature& signature : RecordSignatures(connection, recordId)) {
        if (signature.meaning == SignatureMeaning::Approved) {
            throw RecordsFault::Refused(QStringLiteral("Le relevé n° « %1 » est déjà approuvé (par %2).")
                                            .arg(number, Quoted(signature.signer)));
        }
        if (signature.meaning == SignatureMeaning::Performed) {
            closer = signature.signer;
        }
    }
    if (closer == signer) {
        throw RecordsFault::Refused(
            QStringLiteral(
                "Vous avez clos le relevé n° « %1 » : son approbation revient à une autre personne.")
                .arg(number));
    }
}
} // namespace

std::vector<Signature> ApproveRecord(RecordsDatabase& db, qint64 recordId, const QString& password) {
    std::vector<Signature> signatures;
    WithSigningConnection(db, password, [&](const QSqlDatabase& connection) {
        WriteTransaction transaction(connection);
        const QString signer = Signer(db, connection);
        RequireApprovable(connection, recordId, signer);
        AddSignature(connection, recordId, SignatureMeaning::Approved, signer, db.WriteTime(connection));
        signatures = RecordSignatures(connection, recordId);
        transaction.Commit();
    });
    return signatures;
}

} // namespace mirelon
