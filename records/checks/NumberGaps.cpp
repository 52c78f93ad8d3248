// SPDX-License-Identifier: MIT
#include "checks/NumberGaps.h"

#include "checks/ReportNumbers.h"
#include "database/Sql.h"

#include <algorithm>

namespace mirelon {

NumberGaps::NumberGaps(const QSqlDatabase& db) {
    Sql counters(db, QStringLiteral("SELECT year, last_number FROM report_counters"));
    counters.Run();
    while (counters.Next()) {
        issued_[counters.Value(0).toLongLong()] = counters.Value(1).toLongLong();
    }
}

void NumberGaps::Gap(qint64 year, qint64 first, qint64 last) {
    gaps_.push_back({ReportNumberText(year, first), ReportNumberText(year, last)});
}

void NumberGaps::EndYear() {
    if (const auto last = issued_.find(year_); started_ && last != issued_.end() && last->second > seen_) {
        Gap(year_, seen_ + 1, last->second);
    }
}

void NumberGaps::See(qint64 year, qint64 count) {
    if (!started_ || year != year_) {
        EndYear();
        started_ = true;
        year_ = year;
        seen_ = 0;
        years_.insert(year);
    }
    // Only the numbers the counter gave: one made by hand beyond it leaves no gap behind it.
    if (const auto last = issued_.find(year);
        last != issued_.end() && count > seen_ + 1 && seen_ < last->second) {
        Gap(year, seen_ + 1, std::min(count - 1, last->second));
    }
    seen_ = std::max(seen_, count);
}

std::vector<NumberGap> NumberGaps::Finish() {
    EndYear();
    for (const auto& [year, last] : issued_) {
        if (!years_.contains(year) && last > 0) {
            Gap(year, 1, last);
        }
    }
    return gaps_;
}

} // namespace mirelon
