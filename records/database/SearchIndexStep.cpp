// SPDX-License-Identifier: MIT
#include "database/SearchIndexStep.h"

#include "database/Sql.h"

#include <QSqlQuery>

namespace mirelon {

namespace {

// The table and its triggers, filled with the register as it stands, when the SQLite in use offers
// full-text tables with the trigram tokenizer; a failed CREATE leaves the step's transaction open.
void AddSqliteSearchIndex(const QSqlDatabase& db) {
    QSqlQuery create(db);
    if (!create.exec(QStringLiteral(
            "CREATE VIRTUAL TABLE register_search USING fts5(search_key, tokenize = 'trigram')"))) {
        return;
    }
    for (const char* statement : {
             R"(CREATE TRIGGER register_search_insert AFTER INSERT ON register_instruments
                BEGIN INSERT INTO register_search (rowid, search_key) VALUES (NEW.id, NEW.search_text); END)",
             R"(CREATE TRIGGER register_search_update AFTER UPDATE OF id, search_text ON register_instruments
                BEGIN
                    DELETE FROM register_search WHERE rowid = OLD.id;
                    INSERT INTO register_search (rowid, search_key) VALUES (NEW.id, NEW.search_text);
                END)",
             R"(CREATE TRIGGER register_search_delete AFTER DELETE ON register_instruments
                BEGIN DELETE FROM register_search WHERE rowid = OLD.id; END)",
             "INSERT INTO register_search (rowid, search_key) SELECT id, search_text FROM "
             "register_instruments",
         }) {
        RunStatement(db, QString::fromUtf8(statement));
    }
}

} // namespace

const SchemaStep& SqliteSearchIndexStep() {
    static const SchemaStep step{&AddSqliteSearchIndex};
    return step;
}

// The extension goes into the schema public, shared by every schema of the database, so that
// dropping one schema never takes other schemas' indexes with it; a server that refuses it (not
// installed, not allowed) leaves the register without the index. Schema steps hold the write lock,
// so two registers of one database never create it at once.
const SchemaStep& PostgresSearchIndexStep() {
    static const SchemaStep step{
        R"(DO $$ BEGIN
            IF NOT EXISTS (SELECT 1 FROM pg_extension WHERE extname = 'pg_trgm') THEN
                CREATE EXTENSION pg_trgm WITH SCHEMA public;
            END IF;
        EXCEPTION WHEN OTHERS THEN
            NULL;
        END $$)",
        R"(DO $$ DECLARE
            extension_schema TEXT := (SELECT CAST(CAST(extnamespace AS REGNAMESPACE) AS TEXT)
                                      FROM pg_extension WHERE extname = 'pg_trgm');
        BEGIN
            IF extension_schema IS NOT NULL THEN
                EXECUTE format('CREATE INDEX register_instruments_search ON register_instruments '
                               'USING gin (search_text %s.gin_trgm_ops)', extension_schema);
            END IF;
        END $$)",
    };
    return step;
}

bool HasSearchIndex(const QSqlDatabase& db) {
    Sql found(db, QStringLiteral("SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = :name"));
    return found.Bind(QStringLiteral(":name"), QStringLiteral("register_search")).Run().Next();
}

} // namespace mirelon
