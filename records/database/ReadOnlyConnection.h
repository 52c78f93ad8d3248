// SPDX-License-Identifier: MIT
// A connection of its own to the records file, read-only, gone when it goes: for looking at a file
// without a byte of it written.
#pragma once

#include <QSqlDatabase>
#include <QString>

namespace mirelon {

class ReadOnlyConnection {
public:
    // Set up, not yet opened; invalid when Qt's SQLite driver is missing.
    explicit ReadOnlyConnection(const QString& path);
    ~ReadOnlyConnection();
    ReadOnlyConnection(const ReadOnlyConnection&) = delete;
    ReadOnlyConnection& operator=(const ReadOnlyConnection&) = delete;

    QSqlDatabase Db() const { return QSqlDatabase::database(name_, false); }

private:
    QString name_;
};

} // namespace mirelon
