// SPDX-License-Identifier: MIT
// Closing a draft ("Clore la vérification"): once every as-found reading, every as-left reading (or
// "Sans réglage"), a tolerance and the technician are there, the record is judged, numbered, dated,
// sealed with its digest in the chain of closed records, signed « Réalisé par » by whoever closes
// it, and from then on refused any change by the database itself.
#pragma once

#include "checks/Record.h"

namespace mirelon {

class RecordsDatabase;

struct ClosedRecord {
    QString reportNumber;
    QDateTime closedAt;
    QString digest;
};

// Refused with one message naming everything missing; a conflict when the draft changed elsewhere.
// On a server the closing is a signature given with the password of the session's role
// (SigningConnection.h); a file asks for none.
ClosedRecord CloseRecord(RecordsDatabase& db, RecordKey& key, const QString& password);

} // namespace mirelon
