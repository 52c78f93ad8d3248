// SPDX-License-Identifier: MIT
#include "instruments/IdentityColumns.h"

#include "database/Sql.h"

#include <QStringList>

namespace mirelon {

QString IdentityColumns(const QString& prefix) {
    QStringList columns;
    for (const char* name : {"customer", "manufacturer", "model", "serial_number", "decision_rule"}) {
        columns << prefix + QLatin1String(name);
    }
    return columns.join(QStringLiteral(", "));
}

InstrumentIdentity ReadIdentity(const Sql& row, int& column) {
    const auto next = [&row, &column] { return row.Value(column++).toString(); };
    InstrumentIdentity identity;
    identity.customer = next();
    identity.manufacturer = next();
    identity.model = next();
    identity.serialNumber = next();
    identity.rule = DecisionRuleFromKey(next().toStdString()).value_or(DecisionRule::Simple);
    return identity;
}

Sql& BindIdentity(Sql& statement, const InstrumentIdentity& identity) {
    return statement.Bind(QStringLiteral(":customer"), identity.customer.trimmed())
        .Bind(QStringLiteral(":manufacturer"), identity.manufacturer.trimmed())
        .Bind(QStringLiteral(":model"), identity.model.trimmed())
        .Bind(QStringLiteral(":serialNumber"), identity.serialNumber.trimmed())
        .Bind(QStringLiteral(":decisionRule"), QString::fromLatin1(DecisionRuleKey(identity.rule)));
}

} // namespace mirelon
