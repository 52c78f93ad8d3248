// SPDX-License-Identifier: MIT
// Writes one change into a draft, with the numbers its texts stand for formed at once, and its entry
// in the record's trail (RecordTrail.h).
#pragma once

#include "checks/DraftChange.h"

#include <QDateTime>
#include <QSqlDatabase>

namespace mirelon {

// Within the caller's write transaction, after the draft's version was claimed at `now`.
void ApplyChange(const QSqlDatabase& db, qint64 recordId, const DraftChange& change, const QDateTime& now);

} // namespace mirelon
