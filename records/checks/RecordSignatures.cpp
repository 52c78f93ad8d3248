// SPDX-License-Identifier: MIT
#include "checks/RecordSignatures.h"

#include "checks/RecordDigest.h"
#include "checks/RecordTrail.h"
#include "database/IsoTime.h"
#include "database/RecordsFault.h"
#include "database/Sql.h"
#include "database/SqlEngine.h"

namespace mirelon {

namespace {
// The digest the record's next signature chains to: its last signature's, or the record's own.
QString LastLink(const QSqlDatabase& db, qint64 recordId, const QString& recordDigest) {
    // The highest id is the latest signature. For a record with digest D signed first by A and
    // then by B, A chains to D and B chains to A's digest, which makes the order of the signatures
    // part of what is sealed.
    Sql last(db, QStringLiteral("SELECT digest FROM record_signatures WHERE record_id = :id "
                                "ORDER BY id DESC LIMIT 1"));
    return last.Bind(QStringLiteral(":id"), recordId).Run().Next() ? last.Value(0).toString() : recordDigest;
}

// Throws when the row is gone, so a signature is not formed over an empty digest for a missing
// record.
QString RecordDigestOf(const QSqlDatabase& db, qint64 recordId) {
    Sql record(db, QStringLiteral("SELECT digest FROM calibration_records WHERE id = :id"));
    if (!record.Bind(QStringLiteral(":id"), recordId).Run().Next()) {
        throw RecordsFault::Refused(QStringLiteral("Ce relevé n'existe plus dans le registre."));
    }
    return record.Value(0).toString();
}
} // namespace

// Ordering by id matches the order LastLink follows, so going through the list from its start
// follows the chain from the record's own digest.
std::vector<Signature> RecordSignatures(const QSqlDatabase& db, qint64 recordId) {
    Sql rows(db, QStringLiteral("SELECT id, meaning, signer, signed_at, record_digest, authenticated, "
                                "previous_digest, digest FROM record_signatures WHERE record_id = :id "
                                "ORDER BY id"));
    rows.Bind(QStringLiteral(":id"), recordId).Run();
    std::vector<Signature> signatures;
    while (rows.Next()) {
        // A meaning key that is not recognised is read as Performed, and only the stored value 1
        // counts as authenticated.
        signatures.push_back(
            {rows.Value(0).toLongLong(), recordId,
             SignatureMeaningOfKey(rows.Value(1).toString()).value_or(SignatureMeaning::Performed),
             rows.Value(2).toString(), rows.Value(3).toString(), rows.Value(4).toString(),
             rows.Value(5).toInt() == 1, rows.Value(6).toString(), rows.Value(7).toString()});
    }
    return signatures;
}

void AddSignature(const QSqlDatabase& db, qint64 recordId, SignatureMeaning meaning,
                  const QString& localSigner, const QDateTime& now) {
    // The trail entry is written before the engines part ways, so both have one. It is a separate
    // statement from the signature's insert, and the caller's transaction is what keeps the two
    // together.
    AppendToTrail(db, recordId, {trail_field::kSignature, {}, {}, {}, SignatureMeaningKey(meaning), {}}, now);
    if (EngineOf(db) == SqlEngine::Postgres) {
        // The server completes the row: signer, time, the record's digest and the signature's own. A
        // closing names no meaning, its column's default: only an approver may write that column.
        const bool approval = meaning != SignatureMeaning::Performed;
        Sql insert(db, approval ? QStringLiteral("INSERT INTO record_signatures (record_id, meaning) "
                                                 "VALUES (:id, :meaning)")
                                : QStringLiteral("INSERT INTO record_signatures (record_id) VALUES (:id)"));
        insert.Bind(QStringLiteral(":id"), recordId);
        // The placeholder exists only in the approval's statement, so the meaning is bound under
        // the same condition that chose the text.
        if (approval) {
            insert.Bind(QStringLiteral(":meaning"), SignatureMeaningKey(meaning));
        }
        insert.Run();
        return;
    }
    Signature signature;
    signature.recordId = recordId;
    signature.meaning = meaning;
    signature.signer = localSigner;
    signature.signedAt = IsoText(now);
    // The order matters from here on: the record's digest is the fallback for the previous link,
    // and the signature's digest covers both, so it is computed last.
    signature.recordDigest = RecordDigestOf(db, recordId);
    signature.previousDigest = LastLink(db, recordId, signature.recordDigest);
    signature.digest = TextDigest(CanonicalSignatureText(signature));
    // The values stored must be the ones just digested, or the row would no longer match its own
    // seal. The literal 0 agrees with the default false of authenticated, which went into the text
    // as 0.
    Sql(db, QStringLiteral("INSERT INTO record_signatures (record_id, meaning, signer, signed_at, "
                           "record_digest, authenticated, previous_digest, digest) VALUES (:id, :meaning, "
                           ":signer, :at, :recordDigest, 0, :previous, :digest)"))
        .Bind(QStringLiteral(":id"), recordId)
        .Bind(QStringLiteral(":meaning"), SignatureMeaningKey(meaning))
        .Bind(QStringLiteral(":signer"), signature.signer)
        .Bind(QStringLiteral(":at"), signature.signedAt)
        .Bind(QStringLiteral(":recordDigest"), signature.recordDigest)
        .Bind(QStringLiteral(":previous"), signature.previousDigest)
        .Bind(QStringLiteral(":digest"), signature.digest)
        .Run();
}

// The names, their order and the first line all enter the digest, so changing one of them gives
// stored signatures a different digest when it is recomputed. The row's id and the record's id are
// not in the text; the record's digest ties the signature to its record.
QByteArray CanonicalSignatureText(const Signature& signature) {
    QByteArray text = "mirelon-signature-v1\n";
    const auto line = [&text](const char* name, const QString& value) {
        text += name;
        text += '=';
        // Escaping keeps one value on one line. A signer's name holding a line break followed by
        // signed_at= stays within the signer's line and cannot pass for another field.
        text += DigestEscaped(value);
        text += '\n';
    };
    line("record_digest", signature.recordDigest);
    line("previous_digest", signature.previousDigest);
    line("meaning", SignatureMeaningKey(signature.meaning));
    line("signer", signature.signer);
    line("signed_at", signature.signedAt);
    line("authenticated", signature.authenticated ? QStringLiteral("1") : QStringLiteral("0"));
    return text;
}

} // namespace mirelon
