// SPDX-License-Identifier: MIT
// Writes one change into a draft, with the numbers its texts stand for formed at once.
#pragma once

#include "checks/DraftChange.h"

#include <QSqlDatabase>

namespace mirelon {

// Within the caller's write transaction, after the draft's version was claimed.
void ApplyChange(const QSqlDatabase& db, qint64 recordId, const DraftChange& change);

} // namespace mirelon
