// SPDX-License-Identifier: MIT
#include "checks/ReportNumbers.h"

#include "database/Sql.h"

namespace mirelon {

namespace {
QString YearPrefix(qint64 year) {
    return QStringLiteral("%1-").arg(year, 4, 10, QLatin1Char('0'));
}
} // namespace

QString NextReportNumber(const QSqlDatabase& db, int year) {
    Sql step(db, QStringLiteral("UPDATE report_counters SET last_number = last_number + 1 WHERE year = :year "
                                "RETURNING last_number"));
    step.Bind(QStringLiteral(":year"), year).Run();
    qint64 number = 0;
    if (step.Next()) {
        number = step.Value(0).toLongLong();
    } else {
        // A year's first closing; numbers already given that year (a counter lost to a hand edit)
        // are still skipped.
        Sql highest(
            db, QStringLiteral("SELECT MAX(CAST(substr(report_number, :start) AS INTEGER)) "
                               "FROM calibration_records WHERE substr(report_number, 1, :length) = :prefix"));
        const QString prefix = YearPrefix(year);
        highest.Bind(QStringLiteral(":start"), prefix.size() + 1)
            .Bind(QStringLiteral(":length"), prefix.size())
            .Bind(QStringLiteral(":prefix"), prefix)
            .Run()
            .Next();
        number = highest.Value(0).toLongLong() + 1;
        Sql(db, QStringLiteral("INSERT INTO report_counters (year, last_number) VALUES (:year, :number)"))
            .Bind(QStringLiteral(":year"), year)
            .Bind(QStringLiteral(":number"), number)
            .Run();
    }
    return ReportNumberText(year, number);
}

QString ReportNumberText(qint64 year, qint64 count) {
    return YearPrefix(year) + QStringLiteral("%1").arg(count, 4, 10, QLatin1Char('0'));
}

} // namespace mirelon
