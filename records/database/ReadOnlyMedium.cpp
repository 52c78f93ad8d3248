// SPDX-License-Identifier: MIT
#include "database/ReadOnlyMedium.h"

#include "database/RecordsFault.h"

#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <cerrno>
#include <unistd.h>

namespace mirelon {

namespace {

// access() answers for the real user: the superuser too is refused on a read-only file system.
bool Unwritable(const QString& path) {
    return ::access(QFile::encodeName(path).constData(), W_OK) != 0 && errno == EROFS;
}

} // namespace

bool OnReadOnlyMedium(const QString& path) {
    return Unwritable(QFileInfo(path).absolutePath());
}

ReadOnlyOpening ArchiveOpening(const QString& path) {
    if (QFileInfo(path + QStringLiteral("-wal")).size() > 0) {
        throw RecordsFault::Unavailable(
            QStringLiteral("%1 est en lecture seule avec des écritures non reportées dans son journal "
                           "« -wal » : copiez le dossier ailleurs pour le lire")
                .arg(Quoted(path)));
    }
    // Immutable: SQLite then takes no lock and makes no -shm, which a read-only medium would refuse.
    const QUrl url = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
    return {QStringLiteral("file:") + QString::fromUtf8(url.toEncoded(QUrl::RemoveScheme)) +
                QStringLiteral("?immutable=1"),
            QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI")};
}

} // namespace mirelon
