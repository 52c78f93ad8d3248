// SPDX-License-Identifier: MIT
#include "database/FileIdentity.h"

#include <QFile>

#include <sys/stat.h>

namespace mirelon {

std::optional<FileIdentity> IdentityOf(const QString& path) {
    struct stat status {};
    if (stat(QFile::encodeName(path).constData(), &status) != 0) {
        return std::nullopt;
    }
    return FileIdentity{status.st_dev, status.st_ino};
}

} // namespace mirelon
