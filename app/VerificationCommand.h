// SPDX-License-Identifier: MIT
// mirelon --verify-records [--database FILE]: the chain of closed records checked without a window,
// the records file opened read-only and never written.
#pragma once

#include <QString>

#include <cstdio>

namespace mirelon {

// One line on `output` for each closed record that does not match, then the last digest; a file
// that cannot be read is said on `messages`, naming it. Gives the exit code: 0 when every record
// matches, 1 otherwise. With a journal of closings (none when empty), a line too for each of its
// closings the records no longer hold, and 1.
int RunRecordsVerification(const QString& path, const QString& journal, std::FILE* output,
                           std::FILE* messages);

// The lines of the help that describe the check.
QString VerificationHelp();

} // namespace mirelon
