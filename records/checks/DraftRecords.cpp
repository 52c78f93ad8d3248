// SPDX-License-Identifier: MIT
#include "checks/DraftRecords.h"

#include "checks/DraftEdits.h"
#include "checks/DraftVersion.h"
#include "checks/NewDraft.h"
#include "checks/RecordLoader.h"
#include "checks/RecordTrail.h"
#include "database/RecordsDatabase.h"
#include "database/RecordsFault.h"
#include "database/Sql.h"

namespace mirelon {

namespace {
std::optional<qint64> FoundId(const QSqlDatabase& db, const QString& statement, qint64 id) {
    Sql find(db, statement);
    find.Bind(QStringLiteral(":id"), id).Run();
    return find.Next() ? std::optional<qint64>(find.Value(0).toLongLong()) : std::nullopt;
}
} // namespace

Record DraftRecords::OpenDraft(qint64 instrumentId) {
    const QSqlDatabase db = db_.Connection();
    // Under the write lock, so that two programs opening the same instrument share one draft.
    WriteTransaction transaction(db);
    std::optional<qint64> draft = FoundId(
        db,
        QStringLiteral("SELECT id FROM calibration_records WHERE status = 'draft' AND instrument_id = :id "
                       "AND corrects_id IS NULL"),
        instrumentId);
    if (!draft) {
        Sql known(db, QStringLiteral("SELECT 1 FROM register_instruments WHERE id = :id"));
        if (!known.Bind(QStringLiteral(":id"), instrumentId).Run().Next()) {
            throw RecordsFault::Refused(QStringLiteral("Cet instrument n'existe pas dans le registre."));
        }
        draft = InsertDraft(db, instrumentId, db_.Now());
    }
    transaction.Commit();
    return LoadRecord(db, *draft);
}

Record DraftRecords::StartCorrection(qint64 closedRecordId, const QString& reason) {
    if (reason.trimmed().isEmpty()) {
        throw RecordsFault::Refused(QStringLiteral("Le motif de la correction est obligatoire."));
    }
    const QSqlDatabase db = db_.Connection();
    WriteTransaction transaction(db);
    const Record corrected = LoadRecord(db, closedRecordId);
    if (corrected.status != RecordStatus::Closed) {
        throw RecordsFault::Refused(QStringLiteral("Seul un relevé clos se corrige."));
    }
    std::optional<qint64> correction = FoundId(
        db, QStringLiteral("SELECT id FROM calibration_records WHERE status = 'draft' AND corrects_id = :id"),
        closedRecordId);
    if (!correction) {
        Sql later(db,
                  QStringLiteral("SELECT report_number FROM calibration_records WHERE corrects_id = :id"));
        if (later.Bind(QStringLiteral(":id"), closedRecordId).Run().Next()) {
            throw RecordsFault::Refused(QStringLiteral("Le relevé %1 a déjà été corrigé par le relevé %2.")
                                            .arg(corrected.reportNumber, later.Value(0).toString()));
        }
        const QDateTime now = db_.Now();
        correction = InsertDraft(db, corrected.instrumentId, now, &corrected);
        Sql(db, QStringLiteral("UPDATE calibration_records SET correction_reason = :reason WHERE id = :id"))
            .Bind(QStringLiteral(":reason"), reason.trimmed())
            .Bind(QStringLiteral(":id"), *correction)
            .Run();
        AppendToTrail(db, *correction, {trail_field::kCorrection, {}, {}, {}, corrected.reportNumber, {}},
                      now);
    }
    transaction.Commit();
    return LoadRecord(db, *correction);
}

void DraftRecords::Save(RecordKey& key, std::span<const DraftChange> changes) {
    const QSqlDatabase db = db_.Connection();
    WriteTransaction transaction(db);
    const QDateTime now = db_.Now();
    const qint64 version = ClaimDraftVersion(db, key, now);
    for (const DraftChange& change : changes) {
        ApplyChange(db, key.id, change, now);
    }
    transaction.Commit();
    key.version = version;
}

} // namespace mirelon
