// SPDX-License-Identifier: MIT
// An instrument's closed checks, newest first. A correction stands in the place, and at the date,
// of the record it corrects, so each check is the last closed record of its line of corrections,
// dated by the first. Only one original draft is open at a time, so originals close in the order of
// their ids, which orders the checks.
#pragma once

#include <QDateTime>
#include <QSqlDatabase>

#include <limits>
#include <optional>
#include <vector>

namespace mirelon {

struct LatestCheckRow {
    qint64 recordId = 0; // the record in force: the original or its latest correction
    qint64 lineage = 0;  // the original's id
    QDateTime closedAt;  // the original's closing time
    bool asLeftConforming = true;
};

// At most `limit` checks whose original is older than `beforeLineage`.
std::vector<LatestCheckRow> LatestChecks(const QSqlDatabase& db, qint64 instrumentId, int limit,
                                         qint64 beforeLineage = std::numeric_limits<qint64>::max());

} // namespace mirelon
