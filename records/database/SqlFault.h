// SPDX-License-Identifier: MIT
// The fault a failed SQLite statement or connection stands for, said in French and naming the file.
#pragma once

#include "database/RecordsFault.h"

class QSqlError;

namespace mirelon {

RecordsFault SqlFault(const QSqlError& error, const QString& path);

} // namespace mirelon
