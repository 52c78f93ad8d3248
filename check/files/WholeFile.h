// SPDX-License-Identifier: MIT
// Writes a file in one piece, an export or the settings: the old file stays whole until every byte
// of the new one has reached the disk.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace mirelon {

// The file that writing `path` creates or replaces, as an absolute path: `path` itself, or where
// its chain of symbolic links ends, which may be a file yet to be made. Empty when the chain loops.
QString FileWrittenFor(const QString& path);

// None when written; otherwise the sentence for an error box, naming the file and the reason.
// A symbolic link stays as it is and its target is written. Only a regular file is ever replaced:
// a folder or a device in the file's place is refused.
std::optional<QString> WriteWholeFile(const QString& path, const QByteArray& bytes);

} // namespace mirelon
