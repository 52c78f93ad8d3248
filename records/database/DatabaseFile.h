// SPDX-License-Identifier: MIT
// The records file before it is opened for writing: made when missing (its folder too, the file
// readable by its owner alone), and inspected read-only, so that a file that is not SQLite, is
// damaged or comes from a newer program is refused without a byte of it written. Reading every page
// of a large file takes seconds, so a file that opening leaves as it is has its pages checked after
// the open, off the user's path (BackgroundPageCheck.h).
#pragma once

#include <QString>

namespace mirelon {

void CreateIfMissing(const QString& path);

// Throws the RecordsFault that says why the file cannot be used; `newestVersion` is the newest
// schema this program knows. Reads the header and the schema; every page too when opening is about
// to write (an older schema to bring up, a file not yet in write-ahead mode). Returns whether every
// page was read.
bool InspectReadOnly(const QString& path, int newestVersion);

// Reads every page on a read-only connection of its own and notes the file damaged (FileDamage.h)
// when one is; returns whether every page is sound. Throws only when the file cannot be read at all.
bool CheckEveryPage(const QString& path);

} // namespace mirelon
