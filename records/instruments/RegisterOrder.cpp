// SPDX-License-Identifier: MIT
#include "instruments/RegisterOrder.h"

#include "instruments/InstrumentListModel.h"

#include <QStringList>

namespace mirelon {

namespace {
// A column that may be NULL as two keys: whether it has a value, then the value or a filler.
QStringList Nullable(const QString& column, const QString& value) {
    return {QStringLiteral("CASE WHEN %1 IS NULL THEN 0 ELSE 1 END").arg(column), value};
}

QStringList DueKeys() {
    return Nullable(QStringLiteral("next_due"), QStringLiteral("COALESCE(next_due, '')"));
}

// The state's order is that of InstrumentState, the dated states by their due date.
QStringList KeysOf(SqlEngine engine, int column) {
    switch (column) {
    case InstrumentListModel::Description:
        return {QStringLiteral("description")};
    case InstrumentListModel::Input:
        return {QStringLiteral("input_min"), QStringLiteral("input_max")};
    case InstrumentListModel::Output:
        return {QStringLiteral("output_min"), QStringLiteral("output_max")};
    case InstrumentListModel::Tolerance:
        return {QStringLiteral("tolerance_percent_span")};
    case InstrumentListModel::LastCalibrated:
        return Nullable(
            QStringLiteral("last_calibrated"),
            InstantOf(engine, QStringLiteral("COALESCE(last_calibrated, '2000-01-01T00:00:00Z')")));
    case InstrumentListModel::Due:
        return DueKeys();
    case InstrumentListModel::State:
        return QStringList{QStringLiteral("CASE WHEN retired = 1 THEN 4 WHEN last_calibrated IS NULL THEN 0 "
                                          "WHEN last_conforming = 0 "
                                          "THEN 1 WHEN interval_months = 0 THEN 2 ELSE 3 END")} +
               DueKeys();
    default:
        return {};
    }
}
} // namespace

RegisterOrder OrderOf(SqlEngine engine, int column, bool ascending) {
    QStringList keys = KeysOf(engine, column);
    keys << QStringLiteral("tag");
    const QString direction = ascending ? QStringLiteral(" ASC") : QStringLiteral(" DESC");
    QStringList ordered;
    for (const QString& key : keys) {
        ordered << key + direction;
    }
    const QString list = keys.join(QStringLiteral(", "));
    return {ordered.join(QStringLiteral(", ")),
            QStringLiteral("(%1) %2 (SELECT %1 FROM register_instruments WHERE id = :after)")
                .arg(list, ascending ? QStringLiteral(">") : QStringLiteral("<"))};
}

} // namespace mirelon
