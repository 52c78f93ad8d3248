// SPDX-License-Identifier: MIT
// A records file kept where nothing may be written (an archive's read-only medium, a read-only bind
// mount): it is read as it stands, without the -shm file SQLite makes beside a file it shares, and
// never written.
#pragma once

#include <QString>

namespace mirelon {

// Whether neither the file nor its folder may be written, whoever runs the program.
bool OnReadOnlyMedium(const QString& path);
// The name to give Qt's SQLite driver, with its connect options, for reading the file there; a
// RecordsFault when writes wait in its -wal file, which nothing could apply.
struct ReadOnlyOpening {
    QString databaseName;
    QString options;
};
ReadOnlyOpening ArchiveOpening(const QString& path);

} // namespace mirelon
