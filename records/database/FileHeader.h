// SPDX-License-Identifier: MIT
// Whether a records file still begins as an SQLite file, read through the open connection's own file
// handle: a file written over in place while open (its pages still in the program's cache and its
// write-ahead log) is caught before anything more is written into it. Opening the file a second time
// to read it would drop the connection's locks on it.
#pragma once

#include <QSqlDatabase>

namespace mirelon {

// True for a server's connection, or when the header cannot be read through the handle.
bool HeaderIntact(const QSqlDatabase& db);

} // namespace mirelon
