// SPDX-License-Identifier: MIT
#include "database/Sql.h"

#include "database/SqlFault.h"

#include <QSqlError>

namespace mirelon {

Sql::Sql(const QSqlDatabase& db, const QString& statement) : query_(db), path_(db.databaseName()) {
    query_.setForwardOnly(true);
    if (!query_.prepare(statement)) {
        throw SqlFault(query_.lastError(), path_);
    }
}

Sql& Sql::Bind(const QString& placeholder, const QVariant& value) {
    query_.bindValue(placeholder, value);
    return *this;
}

Sql& Sql::Bind(const QString& placeholder, const QString& text) {
    return Bind(placeholder, Nullable(std::optional<QString>(text)));
}

Sql& Sql::Run() {
    if (!query_.exec()) {
        throw SqlFault(query_.lastError(), path_);
    }
    return *this;
}

bool Sql::Next() {
    return query_.next();
}

void RunStatement(const QSqlDatabase& db, const QString& statement) {
    QSqlQuery query(db);
    if (!query.exec(statement)) {
        throw SqlFault(query.lastError(), db.databaseName());
    }
}

WriteTransaction::WriteTransaction(const QSqlDatabase& db) : db_(db) {
    RunStatement(db_, QStringLiteral("BEGIN IMMEDIATE"));
}

WriteTransaction::~WriteTransaction() {
    if (open_) {
        QSqlQuery(db_).exec(QStringLiteral("ROLLBACK"));
    }
}

void WriteTransaction::Commit() {
    RunStatement(db_, QStringLiteral("COMMIT"));
    open_ = false;
}

QVariant Nullable(std::optional<double> value) {
    return value ? QVariant(*value) : QVariant(QMetaType::fromType<double>());
}

QVariant Nullable(const std::optional<QString>& text) {
    if (!text) {
        return QVariant(QMetaType::fromType<QString>());
    }
    // Qt binds a null QString as NULL; an empty text is still a text.
    return text->isNull() ? QVariant(QStringLiteral("")) : QVariant(*text);
}

QVariant Nullable(std::optional<qint64> value) {
    return value ? QVariant(*value) : QVariant(QMetaType::fromType<qint64>());
}

QVariant NullIfEmpty(const QString& text) {
    return text.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(text);
}

std::optional<double> OptionalDouble(const QVariant& value) {
    return value.isNull() ? std::nullopt : std::optional<double>(value.toDouble());
}

} // namespace mirelon
