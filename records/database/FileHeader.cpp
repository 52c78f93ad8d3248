// SPDX-License-Identifier: MIT
#include "database/FileHeader.h"

#include <QSqlDriver>
#include <QVariant>

#include <sqlite3.h>

#include <cstring>

namespace mirelon {

namespace {

constexpr char kMagic[] = "SQLite format 3";

} // namespace

bool HeaderIntact(const QSqlDatabase& db) {
    const QVariant handle = db.driver()->handle();
    if (qstrcmp(handle.typeName(), "sqlite3*") != 0) {
        return true;
    }
    sqlite3* connection = *static_cast<sqlite3* const*>(handle.data());
    sqlite3_file* file = nullptr;
    if (connection == nullptr ||
        sqlite3_file_control(connection, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK ||
        file == nullptr || file->pMethods == nullptr) {
        return true;
    }
    char header[sizeof kMagic] = {};
    // The magic with its terminating NUL, as every SQLite file begins.
    if (file->pMethods->xRead(file, header, sizeof header, 0) != SQLITE_OK) {
        return false;
    }
    return std::memcmp(header, kMagic, sizeof kMagic) == 0;
}

} // namespace mirelon
