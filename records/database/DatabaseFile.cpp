// SPDX-License-Identifier: MIT
#include "database/DatabaseFile.h"

#include "database/Migrations.h"
#include "database/ReadOnlyConnection.h"
#include "database/SqlFault.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

namespace mirelon {

namespace {
RecordsFault Damaged(const QString& path, const QString& detail) {
    return RecordsFault::Unavailable(QStringLiteral("%1 est endommagé (%2)").arg(Quoted(path), detail));
}
} // namespace

void CreateIfMissing(const QString& path) {
    const QFileInfo info(path);
    if (info.exists()) {
        return;
    }
    if (!QDir().mkpath(info.absolutePath())) {
        throw RecordsFault::Unavailable(QStringLiteral("impossible de créer le dossier ") +
                                        Quoted(info.absolutePath()));
    }
    QFile file(path);
    // Another program may have made it in the meantime: then it is used as it is.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                   QFileDevice::ReadOwner | QFileDevice::WriteOwner) &&
        !QFileInfo::exists(path)) {
        throw RecordsFault::Unavailable(
            QStringLiteral("impossible de créer %1 : %2").arg(Quoted(path), file.errorString()));
    }
}

void InspectReadOnly(const QString& path, int newestVersion) {
    // SQLite would wait on a named pipe until something writes into it, and read a device as a file.
    if (!QFileInfo(path).isFile()) {
        throw RecordsFault::Unavailable(
            QStringLiteral("%1 n'est pas un fichier ordinaire").arg(Quoted(path)));
    }
    const ReadOnlyConnection connection(path);
    QSqlDatabase db = connection.Db();
    if (!db.isValid()) {
        throw RecordsFault::Unavailable(
            QStringLiteral("le pilote SQLite de Qt est absent (paquet libqt6sql6-sqlite), %1 ne peut être lu")
                .arg(Quoted(path)));
    }
    if (!db.open()) {
        throw SqlFault(db.lastError(), path);
    }
    QSqlQuery check(db);
    if (!check.exec(QStringLiteral("PRAGMA quick_check"))) {
        throw SqlFault(check.lastError(), path);
    }
    // The check lists every problem it finds, or the one line "ok"; the first says enough.
    const QString first = check.next() ? check.value(0).toString() : QString();
    if (first != QStringLiteral("ok")) {
        throw Damaged(path, first);
    }
    const int version = SchemaVersion(db);
    if (version > newestVersion) {
        throw NewerSchemaFault(path, version, newestVersion);
    }
}

} // namespace mirelon
