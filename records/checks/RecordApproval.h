// SPDX-License-Identifier: MIT
// Approving a closed record ("Approuver…"): a person other than whoever closed it signs it
// « Approuvé par », once. The signature is the approval: it and what it makes of the record are one
// transaction.
#pragma once

#include "checks/RecordSignatures.h"

namespace mirelon {

class RecordsDatabase;

// Refused, with a message that says why, for a record not closed, one approved already, or an
// approval by whoever closed it. On a server given with the password of the session's role
// (SigningConnection.h); a file asks for none. Returns the record's signatures as they now stand.
std::vector<Signature> ApproveRecord(RecordsDatabase& db, qint64 recordId, const QString& password);

} // namespace mirelon
