// SPDX-License-Identifier: MIT
#include "instruments/LoopColumns.h"

#include "database/Sql.h"

namespace mirelon {

InstrumentLoop ReadLoop(const Sql& row, int& column) {
    const auto next = [&row, &column] { return row.Value(column++); };
    InstrumentLoop loop;
    loop.tag = next().toString();
    loop.description = next().toString();
    loop.location = next().toString();
    loop.scales.a = next().toDouble();
    loop.scales.b = next().toDouble();
    loop.inputUnit = next().toString();
    loop.scales.x = next().toDouble();
    loop.scales.y = next().toDouble();
    loop.outputUnit = next().toString();
    loop.points = PointsOfCount(next().toInt());
    loop.roundTrip = next().toBool();
    loop.transfer = ReadTransfer(row, column);
    return loop;
}

TransferFunction ReadTransfer(const Sql& row, int& column) {
    const QString key = row.Value(column++).toString();
    TransferFunction transfer{.cutoffPercent = row.Value(column++).toDouble(),
                              .coldJunction = row.Value(column++).toDouble()};
    // The register admits only the keys it knows, and each record copies its instrument's.
    return WithTransferKey(transfer, key.toStdString()).value_or(transfer);
}

Sql& BindLoop(Sql& statement, const InstrumentLoop& loop) {
    return statement.Bind(QStringLiteral(":tag"), loop.tag)
        .Bind(QStringLiteral(":description"), loop.description)
        .Bind(QStringLiteral(":location"), loop.location)
        .Bind(QStringLiteral(":a"), loop.scales.a)
        .Bind(QStringLiteral(":b"), loop.scales.b)
        .Bind(QStringLiteral(":inputUnit"), loop.inputUnit)
        .Bind(QStringLiteral(":x"), loop.scales.x)
        .Bind(QStringLiteral(":y"), loop.scales.y)
        .Bind(QStringLiteral(":outputUnit"), loop.outputUnit)
        .Bind(QStringLiteral(":points"), PointCount(loop.points))
        .Bind(QStringLiteral(":roundTrip"), loop.roundTrip)
        .Bind(QStringLiteral(":transfer"), QString::fromStdString(TransferKey(loop.transfer)))
        .Bind(QStringLiteral(":cutoff"), loop.transfer.cutoffPercent)
        .Bind(QStringLiteral(":coldJunction"), loop.transfer.coldJunction);
}

} // namespace mirelon
