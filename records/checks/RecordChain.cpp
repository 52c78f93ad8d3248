// SPDX-License-Identifier: MIT
#include "checks/RecordChain.h"

#include "checks/RecordDigest.h"
#include "database/Sql.h"
#include "database/SqlEngine.h"

#include <QStringList>

#include <limits>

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

void ForEachClosedLink(const QSqlDatabase& db, const std::function<bool(const ChainLink&)>& visit) {
    // A page at a time, each after the last key of the one before: the caller may run its own
    // statements between two records, which a server's driver allows only once a result is read
    // whole, and no more than a page is ever held.
    constexpr int kPage = 1000;
    const QStringList keys = ChainKeys(db);
    Sql page(db, QStringLiteral("SELECT id, report_number, digest, previous_digest, %1, %2 "
                                "FROM calibration_records WHERE status = 'closed' "
                                "AND (%1, %2, id) > (:year, :count, :id) ORDER BY %3 LIMIT %4")
                     .arg(keys[0], keys[1], ChainOrder(db, QStringLiteral("ASC")))
                     .arg(kPage));
    // Before every key: the report number's parts are INTEGER on the server, the row id BIGINT.
    QVariantList after{std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::min(),
                       std::numeric_limits<qint64>::min()};
    std::vector<ChainLink> links;
    do {
        page.Bind(QStringLiteral(":year"), after[0])
            .Bind(QStringLiteral(":count"), after[1])
            .Bind(QStringLiteral(":id"), after[2])
            .Run();
        links.clear();
        while (page.Next()) {
            links.push_back({page.Value(0).toLongLong(), page.Value(1).toString(), page.Value(2).toString(),
                             page.Value(3).toString(), page.Value(4).toLongLong(),
                             page.Value(5).toLongLong()});
            after = {page.Value(4), page.Value(5), page.Value(0)};
        }
        for (const ChainLink& link : links) {
            if (!visit(link)) {
                return;
            }
        }
    } while (links.size() == kPage);
}

std::vector<ChainLink> ClosedChain(const QSqlDatabase& db) {
    std::vector<ChainLink> chain;
    ForEachClosedLink(db, [&chain](const ChainLink& link) {
        chain.push_back(link);
        return true;
    });
    return chain;
}

qint64 ClosedCount(const QSqlDatabase& db) {
    Sql count(db, QStringLiteral("SELECT COUNT(*) FROM calibration_records WHERE status = 'closed'"));
    return count.Run().Next() ? count.Value(0).toLongLong() : 0;
}

QString LastDigest(const QSqlDatabase& db) {
    Sql last(db, QStringLiteral("SELECT digest FROM calibration_records WHERE status = 'closed' "
                                "ORDER BY %1 LIMIT 1")
                     .arg(ChainOrder(db, QStringLiteral("DESC"))));
    return last.Run().Next() ? last.Value(0).toString() : kChainStart;
}

QString SealRecord(const QSqlDatabase& db, qint64 recordId, const QString& previousDigest) {
    const QString digest =
        TextDigest(CanonicalTexts(db).Of(recordId, previousDigest, CanonicalTexts::Status::Closing));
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
    // Read whole before sealing, so that no row is sealed while it is being read. A record already
    // sealed is never sealed again: that would hide a change made since.
    for (const ChainLink& link : ClosedChain(db)) {
        previous = link.digest.isEmpty() ? SealRecord(db, link.id, previous) : link.digest;
    }
}

} // namespace mirelon
