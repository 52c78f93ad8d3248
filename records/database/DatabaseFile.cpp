// SPDX-License-Identifier: MIT
#include "database/DatabaseFile.h"

#include "database/FileDamage.h"
#include "database/Migrations.h"
#include "database/ReadOnlyConnection.h"
#include "database/SqlEngine.h"
#include "database/SqlFault.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

#include <optional>

namespace mirelon {

namespace {
QString FirstValue(const QSqlDatabase& db, const QString& statement) {
    QSqlQuery query(db);
    if (!query.exec(statement)) {
        throw SqlFault(query.lastError(), db);
    }
    return query.next() ? query.value(0).toString() : QString();
}

// SQLite's quick_check lists every problem it finds, or the one line "ok"; the first says enough.
std::optional<QString> PageDamage(const QSqlDatabase& db) {
    const QString first = FirstValue(db, QStringLiteral("PRAGMA quick_check"));
    return first == QStringLiteral("ok") ? std::nullopt : std::optional(first);
}

QSqlDatabase Opened(const ReadOnlyConnection& connection, const QString& path) {
    QSqlDatabase db = connection.Db();
    if (!db.isValid()) {
        throw RecordsFault::Unavailable(
            QStringLiteral("le pilote SQLite de Qt est absent (paquet libqt6sql6-sqlite), %1 ne peut être lu")
                .arg(Quoted(path)));
    }
    if (!db.open()) {
        throw SqlFault(db.lastError(), db);
    }
    return db;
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

bool InspectReadOnly(const QString& path, int newestVersion) {
    // SQLite would wait on a named pipe until something writes into it, and read a device as a file.
    if (!QFileInfo(path).isFile()) {
        throw RecordsFault::Unavailable(
            QStringLiteral("%1 n'est pas un fichier ordinaire").arg(Quoted(path)));
    }
    const ReadOnlyConnection connection(path);
    const QSqlDatabase db = Opened(connection, path);
    // The header and the schema's pages: a file that is not SQLite fails here.
    const int version = ReadSchemaVersion(db);
    FirstValue(db, QStringLiteral("SELECT count(*) FROM sqlite_schema"));
    if (version > newestVersion) {
        throw NewerSchemaFault(path, version, newestVersion);
    }
    const bool opensUnchanged =
        version == newestVersion &&
        FirstValue(db, QStringLiteral("PRAGMA journal_mode")) == QStringLiteral("wal");
    if (opensUnchanged) {
        return false;
    }
    if (const std::optional<QString> damage = PageDamage(db)) {
        throw DamagedFault(path, *damage);
    }
    return true;
}

bool CheckEveryPage(const QString& path) {
    const ReadOnlyConnection connection(path);
    if (const std::optional<QString> damage = PageDamage(Opened(connection, path))) {
        NoteDamage(path, *damage);
        return false;
    }
    return true;
}

} // namespace mirelon
