// SPDX-License-Identifier: MIT
#include "database/ServerConnection.h"

#include "database/RecordsFault.h"
#include "database/ServerAddress.h"
#include "database/ServerFault.h"
#include "database/SqlEngine.h"
#include "database/SqlFault.h"

#include <QRegularExpression>
#include <QSqlError>

namespace mirelon {

namespace {
// libpq's and the server's own words for a password refused, in English or French: a refused login
// carries no SQLSTATE the driver hands on.
bool PasswordRefused(const QSqlError& error) {
    static const QRegularExpression refused(
        QStringLiteral("password authentication failed|no password supplied|"
                       "authentification par mot de passe|aucun mot de passe"),
        QRegularExpression::CaseInsensitiveOption);
    return refused.match(error.databaseText()).hasMatch() || refused.match(error.driverText()).hasMatch();
}

QSqlDatabase ServerConnection(const QString& uri, const QString& name) {
    const ServerAddress address = ReadServerAddress(uri);
    const QString driver = DriverName(SqlEngine::Postgres);
    if (!QSqlDatabase::isDriverAvailable(driver)) {
        throw RecordsFault::Unavailable(
            QStringLiteral("le pilote PostgreSQL de Qt est absent (paquet libqt6sql6-psql), le serveur %1 "
                           "ne peut être joint")
                .arg(ServerName(address.host)));
    }
    QSqlDatabase db = QSqlDatabase::contains(name) ? QSqlDatabase::database(name, false)
                                                   : QSqlDatabase::addDatabase(driver, name);
    db.setHostName(address.host);
    db.setPort(address.port);
    db.setUserName(address.user);
    db.setDatabaseName(address.database);
    db.setConnectOptions(address.connectOptions);
    return db;
}
} // namespace

QSqlDatabase OpenServerConnection(const QString& uri, const QString& name) {
    QSqlDatabase db = ServerConnection(uri, name);
    if (!db.open()) {
        throw SqlFault(db.lastError(), db);
    }
    return db;
}

std::optional<QSqlDatabase> OpenServerConnectionWithPassword(const QString& uri, const QString& name,
                                                             const QString& password) {
    QSqlDatabase db = ServerConnection(uri, name);
    // Handed to the driver alone: QSqlDatabase keeps no password given to open().
    if (db.open(db.userName(), password)) {
        return db;
    }
    if (PasswordRefused(db.lastError())) {
        return std::nullopt;
    }
    throw SqlFault(db.lastError(), db);
}

} // namespace mirelon
