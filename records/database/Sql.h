// SPDX-License-Identifier: MIT
// Statements on a records connection with every value bound by name, never spliced into the text,
// and the write transaction around each save. Any failure is a RecordsFault naming the file.
#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

#include <optional>

namespace mirelon {

class Sql {
public:
    Sql(const QSqlDatabase& db, const QString& statement);

    Sql& Bind(const QString& placeholder, const QVariant& value);
    // A text is never NULL, even a default-constructed one: NULL is said with Nullable().
    Sql& Bind(const QString& placeholder, const QString& text);
    Sql& Run();
    bool Next();
    QVariant Value(int column) const { return query_.value(column); }
    int Affected() const { return query_.numRowsAffected(); }

private:
    QSqlQuery query_;
    QSqlDatabase db_;
};

// Runs one statement that takes no value (a pragma, a piece of the schema).
void RunStatement(const QSqlDatabase& db, const QString& statement);

// Takes the write lock at once (SqlEngine.h), waiting for another program's write (on SQLite up to
// the busy timeout), so that a save never fails half-way on a lock. Rolled back unless committed.
class WriteTransaction {
public:
    explicit WriteTransaction(const QSqlDatabase& db);
    ~WriteTransaction();
    WriteTransaction(const WriteTransaction&) = delete;
    WriteTransaction& operator=(const WriteTransaction&) = delete;

    void Commit();

private:
    QSqlDatabase db_;
    bool open_ = true;
};

QVariant Nullable(std::optional<double> value);
QVariant Nullable(const std::optional<QString>& text);
QVariant Nullable(std::optional<qint64> value);
// An empty text is kept as NULL: nothing typed.
QVariant NullIfEmpty(const QString& text);
std::optional<double> OptionalDouble(const QVariant& value);

} // namespace mirelon
