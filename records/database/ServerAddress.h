// SPDX-License-Identifier: MIT
// A PostgreSQL server named by a libpq connection URI, postgresql://[user@]host[:port]/dbname[?...],
// split into what Qt's QPSQL driver takes apart: it quotes the database name for libpq, which then
// never reads it as a URI. The query's parameters become connect options, after connect_timeout=5
// unless the URI sets its own; a `host` parameter may name a Unix-socket folder. No password is ever
// taken from the URI: libpq finds it in ~/.pgpass, PGPASSFILE or a service file.
#pragma once

#include <QString>

namespace mirelon {

struct ServerAddress {
    QString host; // a name, an address or a socket folder; empty for libpq's default socket
    int port = -1;
    QString user;
    QString database;
    QString connectOptions; // key='value' pairs joined by ';', as QSqlDatabase::setConnectOptions takes
};

// Whether the records' location names a server rather than a file.
bool IsServerUri(const QString& location);

// The URI as messages and windows show it: never a password.
QString ServerUriShown(const QString& uri);

// Throws a RecordsFault (Unavailable) that says why when the URI cannot be used: a password in it,
// a malformed URI or parameter.
ServerAddress ReadServerAddress(const QString& uri);

} // namespace mirelon
