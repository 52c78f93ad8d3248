// SPDX-License-Identifier: MIT
#include "instruments/InstrumentSummary.h"

#include "checks/LatestChecks.h"
#include "database/IsoTime.h"
#include "database/Sql.h"
#include "duedates/DueDate.h"
#include "instruments/Instrument.h"

namespace mirelon {

void RefreshSummary(const QSqlDatabase& db, qint64 instrumentId) {
    Sql interval(db, QStringLiteral("SELECT interval_months FROM register_instruments WHERE id = :id"));
    interval.Bind(QStringLiteral(":id"), instrumentId).Run();
    if (!interval.Next()) {
        return;
    }
    const std::vector<LatestCheckRow> latest = LatestChecks(db, instrumentId, 1);
    QVariant closedAt(QMetaType::fromType<QString>());
    QVariant due(QMetaType::fromType<QString>());
    QVariant conforming(QMetaType::fromType<bool>());
    if (!latest.empty()) {
        closedAt = IsoText(latest.front().closedAt);
        conforming = latest.front().asLeftConforming;
        if (const auto date = DueDate(CivilDate(latest.front().closedAt.date()), interval.Value(0).toInt())) {
            due = ToQDate(*date).toString(Qt::ISODate);
        }
    }
    Sql(db, QStringLiteral("UPDATE register_instruments SET last_calibrated = :closedAt, next_due = :due, "
                           "last_conforming = :conforming WHERE id = :id"))
        .Bind(QStringLiteral(":closedAt"), closedAt)
        .Bind(QStringLiteral(":due"), due)
        .Bind(QStringLiteral(":conforming"), conforming)
        .Bind(QStringLiteral(":id"), instrumentId)
        .Run();
}

} // namespace mirelon
