// SPDX-License-Identifier: MIT
// A new draft for an instrument, on the instrument's loop and tolerance as they are now; a
// correction starts from the texts of the record it corrects.
#pragma once

#include "checks/Record.h"

#include <QSqlDatabase>

namespace mirelon {

// Within the caller's write transaction; returns the new record's id.
qint64 InsertDraft(const QSqlDatabase& db, qint64 instrumentId, const QDateTime& now,
                   const Record* corrected = nullptr);

} // namespace mirelon
