// SPDX-License-Identifier: MIT
// The check of the chain of closed records: every closed record's digest recomputed from what the
// file holds now, and every link to the record before it. It only reads.
#pragma once

#include <QSqlDatabase>
#include <QString>

#include <vector>

namespace mirelon {

// A closed record that does not match.
struct ChainFault {
    QString reportNumber;
    // Its content (or the previous digest it names) is not what its digest was formed over.
    bool contentChanged = false;
    // The previous digest it names is not the digest of the record before it: that record is
    // missing, or was changed and given a new digest.
    bool chainBroken = false;
};

struct ChainCheck {
    std::vector<ChainFault> faults;
    // The digest the last closed record keeps; the chain's start while none is closed.
    QString lastDigest;
};

ChainCheck CheckChain(const QSqlDatabase& db);

// The file at `path`, opened read-only and never written. Refused, with a RecordsFault naming the
// file, when it is missing, is no SQLite database, is damaged or is of a schema version other than
// this program's: an older file gains its digests when the program first opens it for writing.
ChainCheck CheckRecordsFile(const QString& path);

} // namespace mirelon
