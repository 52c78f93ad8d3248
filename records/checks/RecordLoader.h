// SPDX-License-Identifier: MIT
// Reads one record back whole, as the sheet shows it: the copied loop, the points of its current
// set in order with their texts, and its verdicts once closed.
#pragma once

#include "checks/Record.h"

#include <QSqlDatabase>

namespace mirelon {

// Refused when there is no such record.
Record LoadRecord(const QSqlDatabase& db, qint64 recordId);

std::optional<qint64> RecordIdOfReport(const QSqlDatabase& db, const QString& reportNumber);
// The same, refused « aucun relevé n° … dans <shownPath> » when the records hold no such number.
qint64 RequireRecordOfReport(const QSqlDatabase& db, const QString& reportNumber, const QString& shownPath);

} // namespace mirelon
