// SPDX-License-Identifier: MIT
// Which file a path names: its device and inode. A records file moved away or replaced while open
// keeps taking writes through the open connection, into a file no path names any more; comparing
// the identity of the path with that of the file opened tells before a write goes astray.
#pragma once

#include <QString>

#include <optional>
#include <sys/types.h>

namespace mirelon {

struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    bool operator==(const FileIdentity&) const = default;
};

// The identity of the file at `path`; nothing when no file is there.
std::optional<FileIdentity> IdentityOf(const QString& path);

} // namespace mirelon
