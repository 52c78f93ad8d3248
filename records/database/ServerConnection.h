// SPDX-License-Identifier: MIT
// A connection of the program's to the PostgreSQL server a postgresql:// URI names, through Qt's
// QPSQL driver, opened under the given name. Throws a RecordsFault that says why it cannot be.
#pragma once

#include <QSqlDatabase>
#include <QString>

namespace mirelon {

QSqlDatabase OpenServerConnection(const QString& uri, const QString& name);

} // namespace mirelon
