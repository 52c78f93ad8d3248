// SPDX-License-Identifier: MIT
#include "standards/AccuracyColumns.h"

#include "database/Sql.h"

#include <QStringList>

namespace mirelon {

namespace {
std::optional<StandardFunction> ReadFunction(const Sql& row, int& column) {
    const QVariant percent = row.Value(column++);
    const QVariant constant = row.Value(column++);
    const QString unit = row.Value(column++).toString();
    if (percent.isNull() && constant.isNull()) {
        return std::nullopt;
    }
    return StandardFunction{percent.toDouble(), constant.toDouble(), unit.toStdU16String()};
}

void BindFunction(Sql& statement, const std::optional<StandardFunction>& function, const QString& side) {
    const auto number = [&function](double StandardFunction::*field) {
        return Nullable(function ? std::optional<double>((*function).*field) : std::nullopt);
    };
    statement.Bind(QStringLiteral(":%1Percent").arg(side), number(&StandardFunction::percentOfValue))
        .Bind(QStringLiteral(":%1Constant").arg(side), number(&StandardFunction::constant))
        .Bind(QStringLiteral(":%1Unit").arg(side),
              Nullable(function ? std::optional(QString::fromStdU16String(function->unit)) : std::nullopt));
}
} // namespace

QString AccuracyColumns(const QString& prefix) {
    QStringList columns;
    for (const char* name :
         {"input_percent_of_value", "input_constant", "input_unit", "output_percent_of_value",
          "output_constant", "output_unit", "coverage_factor", "traceability"}) {
        columns << prefix + QLatin1String(name);
    }
    return columns.join(QStringLiteral(", "));
}

void ReadAccuracy(const Sql& row, int& column, ReferenceStandard& standard) {
    standard.accuracy.input = ReadFunction(row, column);
    standard.accuracy.output = ReadFunction(row, column);
    const QVariant factor = row.Value(column++);
    standard.accuracy.coverageFactor = factor.isNull() ? 2.0 : factor.toDouble();
    standard.traceability = row.Value(column++).toString();
}

Sql& BindAccuracy(Sql& statement, const ReferenceStandard& standard) {
    BindFunction(statement, standard.accuracy.input, QStringLiteral("in"));
    BindFunction(statement, standard.accuracy.output, QStringLiteral("out"));
    return statement.Bind(QStringLiteral(":coverage"), standard.accuracy.coverageFactor)
        .Bind(QStringLiteral(":traceability"), standard.traceability.trimmed());
}

} // namespace mirelon
