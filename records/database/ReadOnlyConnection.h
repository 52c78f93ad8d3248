// SPDX-License-Identifier: MIT
// A connection of its own to the records, read-only, gone when it goes: for looking at a file without
// a byte of it written, or at a server in a session whose every transaction is read-only.
#pragma once

#include <QSqlDatabase>
#include <QString>

namespace mirelon {

// The read-only connection named `name` to the records at `location`, made or reused: a file's is
// set up, not yet opened, and waits up to `busyTimeoutMs` for another program's write; a server's
// is opened, in a session whose every transaction is read-only, or a RecordsFault says why not.
QSqlDatabase SetUpReadOnly(const QString& location, const QString& name, int busyTimeoutMs);

class ReadOnlyConnection {
public:
    // A file's is set up, not yet opened, invalid when Qt's SQLite driver is missing; a server's is
    // opened, or a RecordsFault says why not.
    explicit ReadOnlyConnection(const QString& location);
    ~ReadOnlyConnection();
    ReadOnlyConnection(const ReadOnlyConnection&) = delete;
    ReadOnlyConnection& operator=(const ReadOnlyConnection&) = delete;

    QSqlDatabase Db() const { return QSqlDatabase::database(name_, false); }

private:
    QString name_;
};

} // namespace mirelon
