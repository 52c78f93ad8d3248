// SPDX-License-Identifier: MIT
// The fault a failed statement or connection stands for, said in French and naming the file or the
// server. On a file, a damaged page met on the way is noted (FileDamage.h): nothing more is written
// into that file. On a server, a lost connection is noted (ConnectionLoss.h): the next use connects
// again.
#pragma once

#include "database/RecordsFault.h"

class QSqlError;
class QSqlDatabase;

namespace mirelon {

RecordsFault SqlFault(const QSqlError& error, const QSqlDatabase& db);

} // namespace mirelon
