// SPDX-License-Identifier: MIT
// The records opened for reading alone, by the commands that run without a window: not a byte of a
// file is written, a server refuses every write of the session, and records this program's schema
// does not describe are refused.
#pragma once

#include "database/ReadOnlyConnection.h"

#include <QSqlDatabase>
#include <QString>

namespace mirelon {

class ReadOnlyRecordsFile {
public:
    // Refused, with a RecordsFault naming the file, when it is missing, is no SQLite database, is
    // damaged or is of a schema version other than this program's: an older file is brought up to
    // date only when the program first opens it for writing.
    // A server's records are refused in the same cases, but for the file checks.
    explicit ReadOnlyRecordsFile(const QString& path);

    QSqlDatabase Db() const { return connection_.Db(); }

private:
    ReadOnlyConnection connection_;
};

} // namespace mirelon
