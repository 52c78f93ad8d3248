// SPDX-License-Identifier: MIT
// The digest that seals a closed record: SHA-256, in lowercase hexadecimal, of the record's canonical
// text. The text holds every field and reading as the file stores them, one line each, then the
// record's trail up to its closing, and ends with the digest of the record closed before it, so that
// the closed records form a chain. The closing
// and the verification both build it here; docs/records.md shows it line by line.
#pragma once

#include "database/Sql.h"

#include <QByteArray>
#include <QSqlDatabase>
#include <QString>

#include <optional>
#include <span>
#include <vector>

namespace mirelon {

// What the first closed record chains to.
inline const QString kChainStart(64, QLatin1Char('0'));

// The canonical texts of records, as the file holds them now, with statements prepared once for
// all the records a check goes through.
class CanonicalTexts {
public:
    explicit CanonicalTexts(const QSqlDatabase& db);

    // The record's text, `previousDigest` on its last line. A record not closed has its status in
    // its text; a closing forms the text of the record as it stands once closed.
    enum class Status { AsStored, Closing };
    QByteArray Of(qint64 recordId, const QString& previousDigest, Status status = Status::AsStored);

private:
    Sql head_;
    Sql points_;
    // None while an older schema is brought up, before records had a trail.
    std::optional<Sql> trail_;
};

// One record's canonical text, as stored.
QByteArray CanonicalRecordText(const QSqlDatabase& db, qint64 recordId, const QString& previousDigest);

// The texts a closing forms of many records, in the order of `recordIds`, each without its last
// line, read with two statements however many they are: what sealing a whole register at once
// chains, record after record, with ChainedRecordText.
std::vector<QByteArray> CanonicalRecordBodies(const QSqlDatabase& db, std::span<const qint64> recordIds);

// A record's text ended with the line that chains it to `previousDigest`.
QByteArray ChainedRecordText(QByteArray body, const QString& previousDigest);

QString TextDigest(const QByteArray& canonicalText);

// A text as a canonical text writes it: a typed line end escaped, so that it never passes for a line
// of its own ("\\" for a backslash, "\n", "\r").
QByteArray DigestEscaped(const QString& text);

} // namespace mirelon
