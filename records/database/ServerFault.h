// SPDX-License-Identifier: MIT
// The fault a failed statement or connection on a PostgreSQL server stands for, said in French and
// naming the server, from the SQLSTATE the server gave. A connection that could not be made or was
// lost is noted (ConnectionLoss.h), so that the next use connects again.
#pragma once

#include "database/RecordsFault.h"

class QSqlError;
class QSqlDatabase;

namespace mirelon {

RecordsFault ServerFault(const QSqlError& error, const QSqlDatabase& db);

// "« host »", the socket folder, or the default local socket, as the messages name the server.
QString ServerName(const QString& host);

} // namespace mirelon
