// SPDX-License-Identifier: MIT
// The records file before it is opened for writing: made when missing (its folder too, the file
// readable by its owner alone), and inspected read-only, so that a file that is not SQLite, is
// damaged or comes from a newer program is refused without a byte of it written.
#pragma once

#include <QString>

namespace mirelon {

void CreateIfMissing(const QString& path);

// Throws the RecordsFault that says why the file cannot be used; `newestVersion` is the newest
// schema this program knows.
void InspectReadOnly(const QString& path, int newestVersion);

} // namespace mirelon
