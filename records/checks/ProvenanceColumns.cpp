// SPDX-License-Identifier: MIT
#include "checks/ProvenanceColumns.h"

#include "database/IsoTime.h"
#include "database/Sql.h"
#include "standards/LinkColumns.h"

#include <QStringList>

namespace mirelon {

namespace {
constexpr const char* kNames[] = {"source", "captured_from", "captured_at", "samples", "sample_std_dev"};
} // namespace

QString SourceKey(ReadingProvenance::Source source) {
    return source == ReadingProvenance::Source::Modbus ? QStringLiteral("modbus") : QStringLiteral("scpi");
}

QString ProvenanceColumns(const QString& prefix) {
    QStringList columns;
    for (const char* name : kNames) {
        columns << prefix + QLatin1String(name);
    }
    return columns.join(QStringLiteral(", "));
}

QString ProvenanceCopy(const QString& to, const QString& from) {
    QStringList assignments;
    for (const char* name : kNames) {
        assignments << QStringLiteral("%1%3 = %2%3").arg(to, from, QLatin1String(name));
    }
    return assignments.join(QStringLiteral(", "));
}

std::optional<ReadingProvenance> ReadProvenance(const Sql& row, int& column) {
    const QVariant source = row.Value(column);
    const int first = column;
    column += static_cast<int>(std::size(kNames));
    if (source.isNull()) {
        return std::nullopt;
    }
    return ReadingProvenance{source.toString() == QStringLiteral("modbus") ? ReadingProvenance::Source::Modbus
                                                                           : ReadingProvenance::Source::Scpi,
                             row.Value(first + 1).toString(), FromIsoText(row.Value(first + 2).toString()),
                             row.Value(first + 3).toInt(), row.Value(first + 4).toDouble()};
}

Sql& BindProvenance(Sql& statement, const QString& prefix,
                    const std::optional<ReadingProvenance>& provenance) {
    const auto placeholder = [&prefix](const char* name) {
        return QStringLiteral(":%1%2").arg(prefix, name);
    };
    const bool captured = provenance.has_value();
    return statement
        .Bind(placeholder("Source"),
              Nullable(captured ? std::optional(SourceKey(provenance->source)) : std::nullopt))
        .Bind(placeholder("CapturedFrom"),
              Nullable(captured ? std::optional(KeptIdentityText(provenance->capturedFrom)) : std::nullopt))
        .Bind(placeholder("CapturedAt"),
              Nullable(captured ? std::optional(IsoText(provenance->capturedAt)) : std::nullopt))
        .Bind(placeholder("Samples"),
              Nullable(captured ? std::optional<qint64>(provenance->samples) : std::nullopt))
        .Bind(placeholder("SampleStdDev"),
              Nullable(captured ? std::optional(provenance->sampleStdDev) : std::nullopt));
}

} // namespace mirelon
