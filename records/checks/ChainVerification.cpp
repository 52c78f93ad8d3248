// SPDX-License-Identifier: MIT
#include "checks/ChainVerification.h"

#include "checks/RecordChain.h"
#include "checks/RecordDigest.h"
#include "database/ReadOnlyRecordsFile.h"
#include "database/Sql.h"

namespace mirelon {

namespace {
constexpr qint64 kProgressEvery = 1000;

// The chain checked in its order, through the record `last` when one is named; each record's text
// is recomputed with statements prepared once.
ChainCheck WalkChain(const QSqlDatabase& db, std::optional<qint64> last, const ChainProgress& progress,
                     NumberGaps* gaps = nullptr) {
    ChainCheck check{{}, {}, kChainStart, {}, {}};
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
        if (gaps != nullptr) {
            gaps->See(link.year, link.count);
        }
        if (progress && (++checked % kProgressEvery == 0 || checked == total)) {
            progress(checked, total);
        }
        return link.id != last;
    });
    return check;
}

// Records sealed once, then set back to draft behind the guards. Read whole before their texts are
// formed: there are none unless someone did so.
std::vector<ChainFault> ReopenedRecords(const QSqlDatabase& db) {
    Sql rows(db, QStringLiteral("SELECT id, report_number, digest, previous_digest FROM calibration_records "
                                "WHERE status <> 'closed' AND digest IS NOT NULL ORDER BY id"));
    rows.Run();
    std::vector<ChainLink> links;
    while (rows.Next()) {
        links.push_back({rows.Value(0).toLongLong(), rows.Value(1).toString(), rows.Value(2).toString(),
                         rows.Value(3).toString()});
    }
    CanonicalTexts texts(db);
    std::vector<ChainFault> faults;
    for (const ChainLink& link : links) {
        if (TextDigest(texts.Of(link.id, link.previousDigest)) != link.digest) {
            faults.push_back({link.reportNumber, true, false, link.id});
        }
    }
    return faults;
}
} // namespace

ChainCheck CheckChain(const QSqlDatabase& db, const ChainProgress& progress) {
    NumberGaps gaps(db);
    ChainCheck check = WalkChain(db, std::nullopt, progress, &gaps);
    for (ChainFault& fault : ReopenedRecords(db)) {
        check.faults.push_back(std::move(fault));
    }
    check.gaps = gaps.Finish();
    check.signatureFaults = CheckSignatures(db);
    return check;
}

bool ContentMatchesDigest(const QSqlDatabase& db, qint64 recordId) {
    QString digest;
    QString previous;
    {
        Sql row(db, QStringLiteral("SELECT digest, previous_digest FROM calibration_records WHERE id = :id"));
        if (!row.Bind(QStringLiteral(":id"), recordId).Run().Next()) {
            return false;
        }
        digest = row.Value(0).toString();
        previous = row.Value(1).toString();
    }
    return !digest.isEmpty() && TextDigest(CanonicalRecordText(db, recordId, previous)) == digest;
}

// The record's own text is formed; the links before it are read as their digests stand, so that a
// certificate costs the chain's length in rows, not in texts.
std::optional<QString> NotGenuine(const QSqlDatabase& db, qint64 recordId) {
    if (!ContentMatchesDigest(db, recordId)) {
        return QStringLiteral("contenu modifié");
    }
    QString expectedPrevious = kChainStart;
    bool linked = true;
    bool reached = false;
    ForEachClosedLink(db, [&](const ChainLink& link) {
        linked = linked && link.previousDigest == expectedPrevious;
        expectedPrevious = link.digest;
        reached = link.id == recordId;
        return !reached;
    });
    if (!linked || !reached) {
        return QStringLiteral("chaîne interrompue");
    }
    if (const std::vector<SignatureFault> signatures = CheckSignatures(db, recordId); !signatures.empty()) {
        return SignatureFaultText(signatures.front());
    }
    return std::nullopt;
}

ChainCheck CheckRecordsFile(const QString& path, const ChainProgress& progress,
                            const std::vector<JournalLine>& journal) {
    const ReadOnlyRecordsFile file(path);
    ChainCheck check = CheckChain(file.Db(), progress);
    check.journalMismatches = JournalMismatches(file.Db(), journal, check.lastDigest);
    return check;
}

} // namespace mirelon
