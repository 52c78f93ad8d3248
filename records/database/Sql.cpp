// SPDX-License-Identifier: MIT
#include "database/Sql.h"

#include "database/SqlEngine.h"
#include "database/SqlFault.h"

#include <QSqlError>

namespace mirelon {

Sql::Sql(const QSqlDatabase& db, const QString& statement) : query_(db), db_(db) {
    query_.setForwardOnly(true);
    if (!query_.prepare(statement)) {
        throw SqlFault(query_.lastError(), db_);
    }
}

Sql& Sql::Bind(const QString& placeholder, const QVariant& value) {
    // Flags are whole numbers 0 and 1 in both engines; PostgreSQL refuses a boolean for them.
    query_.bindValue(placeholder, value.typeId() == QMetaType::Bool ? QVariant(value.toInt()) : value);
    return *this;
}

Sql& Sql::Bind(const QString& placeholder, const QString& text) {
    return Bind(placeholder, Nullable(std::optional<QString>(text)));
}

Sql& Sql::Run() {
    if (!query_.exec()) {
        throw SqlFault(query_.lastError(), db_);
    }
    return *this;
}

bool Sql::Next() {
    return query_.next();
}

void RunStatement(const QSqlDatabase& db, const QString& statement) {
    QSqlQuery query(db);
    if (!query.exec(statement)) {
        throw SqlFault(query.lastError(), db);
    }
}

WriteTransaction::WriteTransaction(const QSqlDatabase& db) : db_(db) {
    const QStringList statements = BeginWriteStatements(EngineOf(db_));
    RunStatement(db_, statements.front());
    try {
        for (qsizetype i = 1; i < statements.size(); ++i) {
            RunStatement(db_, statements[i]);
        }
    } catch (...) {
        QSqlQuery(db_).exec(QStringLiteral("ROLLBACK"));
        throw;
    }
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
