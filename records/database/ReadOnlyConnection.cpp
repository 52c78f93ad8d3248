// SPDX-License-Identifier: MIT
#include "database/ReadOnlyConnection.h"

#include <QUuid>

namespace mirelon {

ReadOnlyConnection::ReadOnlyConnection(const QString& path)
    : name_(QStringLiteral("mirelon-records-read-only-") + QUuid::createUuid().toString()) {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
    db.setDatabaseName(path);
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
}

ReadOnlyConnection::~ReadOnlyConnection() {
    QSqlDatabase::database(name_, false).close();
    QSqlDatabase::removeDatabase(name_);
}

} // namespace mirelon
