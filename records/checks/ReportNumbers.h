// SPDX-License-Identifier: MIT
// Report numbers: the closing year and a count within it ("2026-0001"), from a counter that only
// goes up, so that a number is never given twice.
#pragma once

#include <QSqlDatabase>
#include <QString>

namespace mirelon {

// Within the caller's write transaction.
QString NextReportNumber(const QSqlDatabase& db, int year);

// The number of the count-th record closed in the year: "2026-0001".
QString ReportNumberText(qint64 year, qint64 count);

} // namespace mirelon
