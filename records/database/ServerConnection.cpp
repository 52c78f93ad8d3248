// SPDX-License-Identifier: MIT
#include "database/ServerConnection.h"

#include "database/RecordsFault.h"
#include "database/ServerAddress.h"
#include "database/ServerFault.h"
#include "database/SqlEngine.h"
#include "database/SqlFault.h"

#include <QSqlError>

namespace mirelon {

QSqlDatabase OpenServerConnection(const QString& uri, const QString& name) {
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
    if (!db.open()) {
        throw SqlFault(db.lastError(), db);
    }
    return db;
}

} // namespace mirelon
