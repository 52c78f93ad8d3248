// SPDX-License-Identifier: MIT
#include "database/ReadOnlyConnection.h"

#include "database/ReadOnlyMedium.h"
#include "database/RecordsDatabase.h"
#include "database/ServerAddress.h"
#include "database/ServerConnection.h"
#include "database/Sql.h"
#include "database/SqlEngine.h"

#include <QUuid>

namespace mirelon {

QSqlDatabase SetUpReadOnly(const QString& location, const QString& name, int busyTimeoutMs) {
    if (IsServerUri(location)) {
        // The server itself then refuses any write of the session.
        QSqlDatabase db = OpenServerConnection(location, name);
        RunStatement(db, QStringLiteral("SET SESSION CHARACTERISTICS AS TRANSACTION READ ONLY"));
        return db;
    }
    QSqlDatabase db = QSqlDatabase::contains(name)
                          ? QSqlDatabase::database(name, false)
                          : QSqlDatabase::addDatabase(DriverName(SqlEngine::Sqlite), name);
    if (OnReadOnlyMedium(location)) {
        const ReadOnlyOpening archive = ArchiveOpening(location);
        db.setDatabaseName(archive.databaseName);
        db.setConnectOptions(archive.options);
        return db;
    }
    db.setDatabaseName(location);
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=%1").arg(busyTimeoutMs));
    return db;
}

ReadOnlyConnection::ReadOnlyConnection(const QString& location)
    : name_(QStringLiteral("mirelon-records-read-only-") + QUuid::createUuid().toString()) {
    SetUpReadOnly(location, name_, RecordsOptions{}.busyTimeoutMs);
}

ReadOnlyConnection::~ReadOnlyConnection() {
    QSqlDatabase::database(name_, false).close();
    QSqlDatabase::removeDatabase(name_);
}

} // namespace mirelon
