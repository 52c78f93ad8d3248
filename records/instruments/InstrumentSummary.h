// SPDX-License-Identifier: MIT
// The register's summary of an instrument's latest check (its date, the due date and the as-left
// verdict), kept in the instrument's row so that the register sorts and filters ten thousand
// instruments at the speed of typing. Rewritten at each closing and each edit of the instrument.
#pragma once

#include <QSqlDatabase>

namespace mirelon {

void RefreshSummary(const QSqlDatabase& db, qint64 instrumentId);

} // namespace mirelon
