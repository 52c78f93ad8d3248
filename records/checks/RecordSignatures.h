// SPDX-License-Identifier: MIT
// The signatures of closed records, one row each in `record_signatures`: who signed, when, what the
// signature means, and the digest of the record signed. Each row is sealed with a digest of its own
// over these and the digest of the record's signature before it (the record's own digest for the
// first), so that a signature changed, cut from its record or copied to another no longer matches.
// On a server the server fills the row itself (its session's role, its clock, the record's digest);
// on a file the program does, as a local signature with no password behind it.
#pragma once

#include "checks/SignatureMeaning.h"

#include <QByteArray>
#include <QDateTime>
#include <QSqlDatabase>
#include <QString>

#include <vector>

namespace mirelon {

struct Signature {
    qint64 id = 0;
    qint64 recordId = 0;
    SignatureMeaning meaning = SignatureMeaning::Performed;
    QString signer;
    // ISO 8601 with its offset from UTC, as stored.
    QString signedAt;
    QString recordDigest;
    // Given with the signer's password on a server; a file's are local.
    bool authenticated = false;
    QString previousDigest;
    QString digest;
};

// The record's signatures in the order they were given.
std::vector<Signature> RecordSignatures(const QSqlDatabase& db, qint64 recordId);

// Within the caller's transaction, on a closed record, with its entry in the record's trail. On a
// file the signature is `localSigner`'s at `now`; a server ignores both for its own.
void AddSignature(const QSqlDatabase& db, qint64 recordId, SignatureMeaning meaning,
                  const QString& localSigner, const QDateTime& now);

// The text a signature's digest is formed over, one `name=value` line each (docs/records.md).
QByteArray CanonicalSignatureText(const Signature& signature);

} // namespace mirelon
