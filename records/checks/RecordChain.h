// SPDX-License-Identifier: MIT
// The chain of closed records. Each closed record keeps its digest (checks/RecordDigest.h), formed
// over its canonical text and the digest of the record before it in the chain's order: report
// numbers by year, then by count, the order the closings gave them in. Closings are one at a time,
// also between programs: each takes the write lock before it reads the chain's last digest.
#pragma once

#include <QSqlDatabase>
#include <QString>

#include <functional>
#include <vector>

namespace mirelon {

// A closed record's place in the chain, as stored.
struct ChainLink {
    qint64 id = 0;
    QString reportNumber;
    QString digest;
    QString previousDigest;
    // The report number's year and count, as the chain's order reads them.
    qint64 year = 0;
    qint64 count = 0;
};

// Hands each closed record to `visit` in the chain's order, one at a time, until `visit` says
// false: memory does not grow with the chain.
void ForEachClosedLink(const QSqlDatabase& db, const std::function<bool(const ChainLink&)>& visit);

// The closed records in the chain's order, read whole.
std::vector<ChainLink> ClosedChain(const QSqlDatabase& db);

// How many records are closed.
qint64 ClosedCount(const QSqlDatabase& db);

// The chain's last digest; kChainStart while no record is closed. Within the caller's write
// transaction, so that no other closing comes between.
QString LastDigest(const QSqlDatabase& db);

// Closes a record whose content is final, sealed with its digest chained to `previousDigest`, and
// gives that digest. Within the caller's write transaction.
QString SealRecord(const QSqlDatabase& db, qint64 recordId, const QString& previousDigest);

// The index that finds the chain's last record at once, however many are closed: a step of the
// schema. Every query of the chain's order is written so that it uses it.
void IndexChainOrder(const QSqlDatabase& db);

// Seals the records closed before digests existed, in the chain's order, each chained to the one
// before it: a step of the schema.
void ChainClosedRecords(const QSqlDatabase& db);

} // namespace mirelon
