// SPDX-License-Identifier: MIT
// A connection of the program's to the PostgreSQL server a postgresql:// URI names, through Qt's
// QPSQL driver, opened under the given name. Throws a RecordsFault that says why it cannot be.
#pragma once

#include <QSqlDatabase>
#include <QString>

#include <optional>

namespace mirelon {

QSqlDatabase OpenServerConnection(const QString& uri, const QString& name);

// The same with the password given rather than the one libpq would find: none when the server
// refuses it. The password is handed to the driver and kept nowhere.
std::optional<QSqlDatabase> OpenServerConnectionWithPassword(const QString& uri, const QString& name,
                                                             const QString& password);

} // namespace mirelon
