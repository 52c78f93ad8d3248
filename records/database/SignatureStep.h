// SPDX-License-Identifier: MIT
// The schema's step that adds the signatures of closed records (checks/RecordSignatures.h): the table
// `record_signatures`, and the triggers that refuse to change or remove a signature, to sign a
// record not closed, to sign it twice with one meaning, or to let whoever closed a record approve
// it. On a server the insert trigger also fills the row as the server's word: its session's role,
// its clock, the record's digest and the signature's own digest.
#pragma once

#include "database/Migrations.h"

namespace mirelon {

const SchemaStep& SqliteSignatureStep();
// Its functions' search paths are fixed by the step that runs it.
const SchemaStep& PostgresSignatureStep();

} // namespace mirelon
