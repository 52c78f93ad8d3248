// SPDX-License-Identifier: MIT
// The records file opened for reading alone, by the commands that run without a window: not a byte
// of it is written, and a file this program's schema does not describe is refused.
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
    explicit ReadOnlyRecordsFile(const QString& path);

    QSqlDatabase Db() const { return connection_.Db(); }

private:
    ReadOnlyConnection connection_;
};

} // namespace mirelon
