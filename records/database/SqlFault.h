// SPDX-License-Identifier: MIT
// The fault a failed SQLite statement or connection stands for, said in French and naming the file.
// A damaged page met on the way is noted (FileDamage.h): nothing more is written into that file.
#pragma once

#include "database/RecordsFault.h"

class QSqlError;

namespace mirelon {

RecordsFault SqlFault(const QSqlError& error, const QString& path);

} // namespace mirelon
