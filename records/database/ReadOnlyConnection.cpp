// SPDX-License-Identifier: MIT
#include "database/ReadOnlyConnection.h"

#include "database/ServerAddress.h"
#include "database/ServerConnection.h"
#include "database/Sql.h"
#include "database/SqlEngine.h"

#include <QUuid>

namespace mirelon {

ReadOnlyConnection::ReadOnlyConnection(const QString& location)
    : name_(QStringLiteral("mirelon-records-read-only-") + QUuid::createUuid().toString()) {
    if (IsServerUri(location)) {
        // The server itself then refuses any write of the session.
        RunStatement(OpenServerConnection(location, name_),
                     QStringLiteral("SET SESSION CHARACTERISTICS AS TRANSACTION READ ONLY"));
        return;
    }
    QSqlDatabase db = QSqlDatabase::addDatabase(DriverName(SqlEngine::Sqlite), name_);
    db.setDatabaseName(location);
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
}

ReadOnlyConnection::~ReadOnlyConnection() {
    QSqlDatabase::database(name_, false).close();
    QSqlDatabase::removeDatabase(name_);
}

} // namespace mirelon
