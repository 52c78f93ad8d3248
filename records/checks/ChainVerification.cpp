// SPDX-License-Identifier: MIT
#include "checks/ChainVerification.h"

#include "checks/RecordChain.h"
#include "checks/RecordDigest.h"
#include "database/ReadOnlyRecordsFile.h"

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
    const ReadOnlyRecordsFile file(path);
    return CheckChain(file.Db());
}

} // namespace mirelon
