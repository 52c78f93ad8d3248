// SPDX-License-Identifier: MIT
// The check of the chain of closed records: every closed record's digest recomputed from what the
// file holds now, and every link to the record before it. It only reads.
#pragma once

#include "checks/ClosingJournal.h"
#include "checks/NumberGaps.h"
#include "checks/SignatureCheck.h"

#include <QSqlDatabase>
#include <QString>

#include <functional>
#include <optional>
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
    qint64 recordId = 0;
};

struct ChainCheck {
    // The closed records that do not match, in the chain's order, then the records that keep a
    // digest but are no longer closed: their content is changed, since a text holds the status of
    // a record not closed.
    std::vector<ChainFault> faults;
    // The report numbers given by the counter that no closed record holds.
    std::vector<NumberGap> gaps;
    // The digest the last closed record keeps; the chain's start while none is closed.
    QString lastDigest;
    // What the records no longer hold of the journal of closings, when one was given.
    std::vector<QString> journalMismatches;
    // The signatures that do not match, in the order given.
    std::vector<SignatureFault> signatureFaults;
};

// Told now and then how many closed records were checked, of how many.
using ChainProgress = std::function<void(qint64 checked, qint64 total)>;

ChainCheck CheckChain(const QSqlDatabase& db, const ChainProgress& progress = {});

// Why the closed record cannot be printed as genuine: "contenu modifié" when its content does not
// match its digest, "chaîne interrompue" when the chain's links do not hold up to it, what is wrong
// with a signature it carries; nothing when all hold.
std::optional<QString> NotGenuine(const QSqlDatabase& db, qint64 recordId);
// Whether the record's content still gives the digest it was sealed with: one record's text only.
bool ContentMatchesDigest(const QSqlDatabase& db, qint64 recordId);

// The file at `path`, opened read-only and never written. Refused, with a RecordsFault naming the
// file, when it is missing, is no SQLite database, is damaged or is of a schema version other than
// this program's: an older file gains its digests when the program first opens it for writing.
// Checked against the journal of closings too when one is given.
ChainCheck CheckRecordsFile(const QString& path, const ChainProgress& progress = {},
                            const std::vector<JournalLine>& journal = {});

} // namespace mirelon
