// SPDX-License-Identifier: MIT
// Writes an exported file in one piece: the old file stays whole until the new one is complete.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace mirelon {

// None when written; otherwise the sentence for an error box, naming the file and the reason.
// Only a regular file is ever replaced: a folder or a device in the file's place is refused.
std::optional<QString> WriteWholeFile(const QString& path, const QByteArray& bytes);

} // namespace mirelon
