// SPDX-License-Identifier: MIT
#include "database/SqlFault.h"

#include "database/FileDamage.h"
#include "database/ServerFault.h"
#include "database/SqlEngine.h"

#include <QSqlDatabase>
#include <QSqlError>

namespace mirelon {

namespace {
// SQLite's primary result codes; an extended code keeps its primary one in the low byte.
enum SqliteCode {
    kBusy = 5,
    kLocked = 6,
    kReadOnly = 8,
    kIoError = 10,
    kCorrupt = 11,
    kFull = 13,
    kCantOpen = 14,
    kConstraint = 19,
    kNotADatabase = 26,
};

RecordsFault SqliteFault(const QSqlError& error, const QString& path) {
    const QString file = Quoted(path);
    bool known = false;
    const int code = error.nativeErrorCode().toInt(&known) & 0xff;
    switch (known ? code : 0) {
    case kBusy:
    case kLocked:
        return RecordsFault::Unavailable(file + QStringLiteral(" est occupé par un autre programme"));
    case kReadOnly:
        return RecordsFault::Unavailable(file + QStringLiteral(" ne peut pas être écrit"));
    case kIoError:
        return RecordsFault::Unavailable(QStringLiteral("erreur d'écriture ou de lecture sur ") + file);
    case kCorrupt:
        NoteDamage(path, error.databaseText());
        return DamagedFault(path, error.databaseText());
    case kFull:
        return RecordsFault::Unavailable(QStringLiteral("le disque de ") + file +
                                         QStringLiteral(" est plein"));
    case kCantOpen:
        return RecordsFault::Unavailable(QStringLiteral("impossible d'ouvrir ") + file);
    case kNotADatabase:
        return RecordsFault::Unavailable(file + QStringLiteral(" n'est pas une base de données SQLite"));
    case kConstraint:
        return RecordsFault::Refused(QStringLiteral("Modification refusée par le registre : ") +
                                     error.databaseText());
    default:
        return RecordsFault::Unavailable(file + QStringLiteral(" : ") + error.text());
    }
}
} // namespace

RecordsFault SqlFault(const QSqlError& error, const QSqlDatabase& db) {
    return EngineOf(db) == SqlEngine::Postgres ? ServerFault(error, db)
                                               : SqliteFault(error, db.databaseName());
}

} // namespace mirelon
