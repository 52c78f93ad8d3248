// SPDX-License-Identifier: MIT
#include "instruments/RegisterSearch.h"

#include "database/SearchIndexStep.h"
#include "database/Sql.h"
#include "database/SqlEngine.h"

namespace mirelon {

namespace {
// Trigrams answer nothing shorter.
constexpr qsizetype kShortestIndexed = 3;
// Above this many matches, reading the table in the list's order fills the first rows sooner than
// sorting every match found by the index.
constexpr int kFewMatches = 4096;
} // namespace

QString ContainsPattern(const QString& key) {
    QString escaped = key;
    escaped.replace(u'\\', QStringLiteral("\\\\"))
        .replace(u'%', QStringLiteral("\\%"))
        .replace(u'_', QStringLiteral("\\_"));
    return u'%' + escaped + u'%';
}

std::optional<QString> IndexedPhrase(const QSqlDatabase& db, const QString& key) {
    // Characters, not UTF-16 units, as the tokenizer counts them.
    if (key.toUcs4().size() < kShortestIndexed || EngineOf(db) != SqlEngine::Sqlite || !HasSearchIndex(db)) {
        return std::nullopt;
    }
    QString phrase = key;
    phrase = u'"' + phrase.replace(u'"', QStringLiteral("\"\"")) + u'"';
    Sql count(db, QStringLiteral("SELECT count(*) FROM (SELECT 1 FROM register_search "
                                 "WHERE register_search MATCH :phrase LIMIT :most)"));
    count.Bind(QStringLiteral(":phrase"), phrase).Bind(QStringLiteral(":most"), kFewMatches).Run().Next();
    return count.Value(0).toInt() < kFewMatches ? std::optional(phrase) : std::nullopt;
}

} // namespace mirelon
