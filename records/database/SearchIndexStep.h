// SPDX-License-Identifier: MIT
// Schema version 7: an index of the register's search texts that finds a substring of three
// characters or more without reading every instrument. On SQLite it is the table register_search
// (full-text, trigram tokenizer), a copy of search_text kept by triggers; on PostgreSQL a trigram
// index of search_text (extension pg_trgm), which the server keeps itself. An engine without them
// gets no index, and the register's search reads the table as before, with the same results.
#pragma once

#include "database/Migrations.h"

namespace mirelon {

const SchemaStep& SqliteSearchIndexStep();
const SchemaStep& PostgresSearchIndexStep();

// Whether the file has register_search: when not, every search reads the table.
bool HasSearchIndex(const QSqlDatabase& db);

} // namespace mirelon
