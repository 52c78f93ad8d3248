// SPDX-License-Identifier: MIT
// The report numbers the counter gave that no closed record holds. The counter only goes up and
// gives a number only to a closing, so every number from 1 to a year's last one belongs to a closed
// record: one missing was deleted, or set back to draft, behind the guards.
#pragma once

#include <QSqlDatabase>
#include <QString>

#include <map>
#include <set>
#include <vector>

namespace mirelon {

// Numbers given in a row, `first` to `last` (the same one when alone), that no closed record holds.
struct NumberGap {
    QString first;
    QString last;
};

class NumberGaps {
public:
    // Reads the counters of every year.
    explicit NumberGaps(const QSqlDatabase& db);

    // The year and count of the next closed record in the chain's order.
    void See(qint64 year, qint64 count);
    // The gaps, once every closed record was seen: in the chain's order, then those of the years
    // where no closed record is left.
    std::vector<NumberGap> Finish();

private:
    void Gap(qint64 year, qint64 first, qint64 last);
    void EndYear();

    std::map<qint64, qint64> issued_;
    std::set<qint64> years_;
    qint64 year_ = 0;
    qint64 seen_ = 0;
    bool started_ = false;
    std::vector<NumberGap> gaps_;
};

} // namespace mirelon
