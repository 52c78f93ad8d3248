// SPDX-License-Identifier: MIT
// Reads the text of an external skin from the skin directory. Nothing outside that directory is
// ever opened: names that are paths, symbolic links that lead out, special files and files over
// kMaxSkinFileSize are refused.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace mirelon {

// "<directory>/<name>/Options.dat".
std::optional<QByteArray> ReadSkinFolder(const QString& directory, const QString& name);

// The "Options.dat" packed in "<directory>/<name>.asz".
std::optional<QByteArray> ReadSkinBundle(const QString& directory, const QString& name);

} // namespace mirelon
