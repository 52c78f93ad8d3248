// SPDX-License-Identifier: MIT
#include "checks/RecordChain.h"

#include "checks/RecordDigest.h"
#include "database/Sql.h"
#include "database/SqlEngine.h"

#include <QStringList>

namespace mirelon {

namespace {
// The chain's order. The counter behind report numbers only goes up, so within a year they follow
// the closings even when the clock steps back; the row id only settles numbers a hand edit made alike.
QStringList ChainKeys(const QSqlDatabase& db) {
    // The server refuses to cast a text that is not a number: it reads at most nine digits on each
    // side of the "-", and a number made by hand without them sorts first instead of failing.
    if (EngineOf(db) == SqlEngine::Postgres) {
        return {
            QStringLiteral("(COALESCE(CAST(substring(report_number FROM '^[0-9]{1,9}') AS INTEGER), 0))"),
            QStringLiteral("(COALESCE(CAST(substring(report_number FROM '-([0-9]{1,9})$') AS INTEGER), 0))"),
            QStringLiteral("id"),
        };
    }
    return {
        QStringLiteral("(CAST(substr(report_number, 1, instr(report_number, '-') - 1) AS INTEGER))"),
        QStringLiteral("(CAST(substr(report_number, instr(report_number, '-') + 1) AS INTEGER))"),
        QStringLiteral("id"),
    };
}

QString ChainOrder(const QSqlDatabase& db, const QString& direction) {
    QStringList keys;
    for (const QString& key : ChainKeys(db)) {
        keys << key + QLatin1Char(' ') + direction;
    }
    return keys.join(QStringLiteral(", "));
}
} // namespace

void IndexChainOrder(const QSqlDatabase& db) {
    RunStatement(db, QStringLiteral("CREATE INDEX calibration_records_chain ON calibration_records (%1) "
                                    "WHERE status = 'closed'")
                         .arg(ChainKeys(db).join(QStringLiteral(", "))));
}

std::vector<ChainLink> ClosedChain(const QSqlDatabase& db) {
    Sql rows(db, QStringLiteral("SELECT id, report_number, digest, previous_digest FROM calibration_records "
                                "WHERE status = 'closed' ORDER BY %1")
                     .arg(ChainOrder(db, QStringLiteral("ASC"))));
    rows.Run();
    std::vector<ChainLink> chain;
    while (rows.Next()) {
        chain.push_back({rows.Value(0).toLongLong(), rows.Value(1).toString(), rows.Value(2).toString(),
                         rows.Value(3).toString()});
    }
    return chain;
}

QString LastDigest(const QSqlDatabase& db) {
    Sql last(db, QStringLiteral("SELECT digest FROM calibration_records WHERE status = 'closed' "
                                "ORDER BY %1 LIMIT 1")
                     .arg(ChainOrder(db, QStringLiteral("DESC"))));
    return last.Run().Next() ? last.Value(0).toString() : kChainStart;
}

QString SealRecord(const QSqlDatabase& db, qint64 recordId, const QString& previousDigest) {
    const QString digest = TextDigest(CanonicalRecordText(db, recordId, previousDigest));
    Sql(db, QStringLiteral("UPDATE calibration_records SET status = 'closed', digest = :digest, "
                           "previous_digest = :previous WHERE id = :id"))
        .Bind(QStringLiteral(":digest"), digest)
        .Bind(QStringLiteral(":previous"), previousDigest)
        .Bind(QStringLiteral(":id"), recordId)
        .Run();
    return digest;
}

void ChainClosedRecords(const QSqlDatabase& db) {
    QString previous = kChainStart;
    // A record already sealed is never sealed again: that would hide a change made since.
    for (const ChainLink& link : ClosedChain(db)) {
        previous = link.digest.isEmpty() ? SealRecord(db, link.id, previous) : link.digest;
    }
}

} // namespace mirelon
