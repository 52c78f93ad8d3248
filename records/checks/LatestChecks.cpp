// SPDX-License-Identifier: MIT
#include "checks/LatestChecks.h"

#include "database/IsoTime.h"
#include "database/Sql.h"

namespace mirelon {

std::vector<LatestCheckRow> LatestChecks(const QSqlDatabase& db, qint64 instrumentId, int limit,
                                         qint64 beforeLineage) {
    Sql select(
        db, QStringLiteral("SELECT e.id, o.id, o.closed_at, e.as_left_conforming "
                           "FROM calibration_records e "
                           "JOIN calibration_records o ON o.id = COALESCE(e.original_id, e.id) "
                           "WHERE e.instrument_id = :instrument AND e.status = 'closed' AND o.id < :before "
                           "AND NOT EXISTS (SELECT 1 FROM calibration_records n "
                           "                WHERE n.corrects_id = e.id AND n.status = 'closed') "
                           "ORDER BY o.id DESC LIMIT :limit"));
    select.Bind(QStringLiteral(":instrument"), instrumentId)
        .Bind(QStringLiteral(":before"), beforeLineage)
        .Bind(QStringLiteral(":limit"), limit)
        .Run();
    std::vector<LatestCheckRow> rows;
    while (select.Next()) {
        rows.push_back({select.Value(0).toLongLong(), select.Value(1).toLongLong(),
                        FromIsoText(select.Value(2).toString()), select.Value(3).toBool()});
    }
    return rows;
}

} // namespace mirelon
