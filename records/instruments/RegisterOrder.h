// SPDX-License-Identifier: MIT
// The order of the register's list by one of its columns, as SQL: keys that are never NULL (nothing,
// such as no check yet or no due date, sorts first going up), then the tag, unique, so that each
// instrument has one place; and the condition of the instruments that come after a given one, so a
// server is asked one page at a time.
#pragma once

#include "database/SqlEngine.h"

#include <QString>

namespace mirelon {

struct RegisterOrder {
    // "key ASC, …, tag ASC", for ORDER BY.
    QString orderBy;
    // True for the instruments after the one whose id is bound to :after, in the same order.
    QString after;
};

// `column` is an InstrumentListModel::Column.
RegisterOrder OrderOf(SqlEngine engine, int column, bool ascending);

} // namespace mirelon
