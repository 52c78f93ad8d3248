// SPDX-License-Identifier: MIT
// mirelon --audit-trail REPORT_NUMBER [--database FILE]: a record's trail printed without a window or
// a display, the records opened read-only and never written.
#pragma once

#include <QString>

#include <cstdio>

namespace mirelon {

// Prints the trail of the record numbered `reportNumber` on `output`, oldest first: a header, then
// one line for each entry, its cells separated by tabs. Records that cannot be read, or a number no
// record has, are said on `messages`. Gives the exit code: 0 when printed, 1 otherwise.
int RunTrailPrint(const QString& databasePath, const QString& reportNumber, std::FILE* output,
                  std::FILE* messages);

// The lines of the help that describe the trail's printing.
QString TrailHelp();

} // namespace mirelon
