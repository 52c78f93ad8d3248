// SPDX-License-Identifier: MIT
#include "checks/ChainVerification.h"

#include "checks/RecordChain.h"
#include "checks/RecordDigest.h"
#include "database/ReadOnlyRecordsFile.h"

namespace mirelon {

namespace {
constexpr qint64 kProgressEvery = 1000;

// The chain checked in its order, through the record `last` when one is named; each record's text
// is recomputed with statements prepared once.
ChainCheck WalkChain(const QSqlDatabase& db, std::optional<qint64> last, const ChainProgress& progress) {
    ChainCheck check{{}, kChainStart};
    CanonicalTexts texts(db);
    const qint64 total = progress ? ClosedCount(db) : 0;
    qint64 checked = 0;
    ForEachClosedLink(db, [&](const ChainLink& link) {
        ChainFault fault{link.reportNumber, false, false, link.id};
        fault.contentChanged =
            link.digest.isEmpty() || TextDigest(texts.Of(link.id, link.previousDigest)) != link.digest;
        fault.chainBroken = link.previousDigest != check.lastDigest;
        if (fault.contentChanged || fault.chainBroken) {
            check.faults.push_back(fault);
        }
        check.lastDigest = link.digest;
        if (progress && (++checked % kProgressEvery == 0 || checked == total)) {
            progress(checked, total);
        }
        return link.id != last;
    });
    return check;
}
} // namespace

ChainCheck CheckChain(const QSqlDatabase& db, const ChainProgress& progress) {
    return WalkChain(db, std::nullopt, progress);
}

std::optional<QString> NotGenuine(const QSqlDatabase& db, qint64 recordId) {
    const ChainCheck check = WalkChain(db, recordId, {});
    if (!check.faults.empty() && check.faults.back().recordId == recordId &&
        check.faults.back().contentChanged) {
        return QStringLiteral("contenu modifié");
    }
    if (!check.faults.empty()) {
        return QStringLiteral("chaîne interrompue");
    }
    return std::nullopt;
}

ChainCheck CheckRecordsFile(const QString& path, const ChainProgress& progress) {
    const ReadOnlyRecordsFile file(path);
    return CheckChain(file.Db(), progress);
}

} // namespace mirelon
