// SPDX-License-Identifier: MIT
// How the register's list finds what the search matches: the typed text folded (SearchKey.h) and
// looked for anywhere in each instrument's search text, "%", "_" and "\" as plain characters. On a
// file with the search index (SearchIndexStep.h), a text of three characters or more that few
// instruments contain is found through the index, then sorted; any other is read from the table in
// the list's order, whose first rows come at once when matches are many. Either way the table's own
// text decides, so the results are those of reading every instrument.
#pragma once

#include <QSqlDatabase>
#include <QString>

#include <optional>

namespace mirelon {

// The LIKE pattern, with '\' as its escape, of the instruments whose search text contains the key.
QString ContainsPattern(const QString& key);

// The phrase the index matches every text containing the key with, when the file has the index, the
// key has three characters or more and fewer than a few thousand instruments contain it.
std::optional<QString> IndexedPhrase(const QSqlDatabase& db, const QString& key);

} // namespace mirelon
