// SPDX-License-Identifier: MIT
#include "checks/DraftEdits.h"

#include "checks/PointValues.h"
#include "checks/ProvenanceColumns.h"
#include "checks/RecordTrail.h"
#include "database/RecordsFault.h"
#include "database/Sql.h"
#include "instruments/LoopColumns.h"
#include "number/MeasurementText.h"
#include "number/RoundTripText.h"

namespace mirelon {

namespace {
struct StoredPoint {
    Scales scales;
    TransferFunction transfer;
    AppliedValues applied;
    QString appliedText;
    QString asFound;
    QString asLeft;
};

StoredPoint FindPoint(const QSqlDatabase& db, qint64 recordId, const SetPoint& point) {
    Sql select(db, QStringLiteral(
                       "SELECT r.input_min, r.input_max, r.output_min, r.output_max, r.transfer_function, "
                       "r.sqrt_cutoff_percent, r.cold_junction_celsius, p.applied_input, p.expected_output, "
                       "p.as_found_text, p.as_left_text, p.applied_input_text FROM record_points p "
                       "JOIN calibration_records r ON r.id = p.record_id WHERE p.record_id = :id "
                       "AND p.set_point_percent = :percent AND p.descending = :descending "
                       "AND p.position IS NOT NULL"));
    select.Bind(QStringLiteral(":id"), recordId)
        .Bind(QStringLiteral(":percent"), point.percent)
        .Bind(QStringLiteral(":descending"), point.descending)
        .Run();
    if (!select.Next()) {
        throw RecordsFault::Refused(QStringLiteral("Ce point n'appartient pas au relevé."));
    }
    int transferColumn = 4;
    const TransferFunction transfer = ReadTransfer(select, transferColumn);
    return {{select.Value(0).toDouble(), select.Value(1).toDouble(), select.Value(2).toDouble(),
             select.Value(3).toDouble()},
            transfer,
            {OptionalDouble(select.Value(7)), OptionalDouble(select.Value(8))},
            select.Value(11).toString(),
            select.Value(9).toString(),
            select.Value(10).toString()};
}

void BindPoint(Sql& statement, qint64 recordId, const SetPoint& point) {
    statement.Bind(QStringLiteral(":id"), recordId)
        .Bind(QStringLiteral(":percent"), point.percent)
        .Bind(QStringLiteral(":descending"), point.descending);
}

void BindReading(Sql& statement, const QString& prefix, const QString& text, const ReadingValues& values) {
    statement.Bind(prefix + QStringLiteral("Text"), NullIfEmpty(text))
        .Bind(prefix, Nullable(values.reading))
        .Bind(prefix + QStringLiteral("Error"), Nullable(values.error));
}

// A typed number (a reading, an applied input, the tolerance) as the record keeps it: without the
// white space a paste brings around it, and nothing at all for a text that hides a control or
// invisible character.
QString KeptNumberText(const QString& text) {
    const std::optional<std::u16string> kept = MeasurementTextToKeep(text.toStdU16String());
    return kept ? QString::fromStdU16String(*kept) : QString();
}

QString SourceOf(const ReadingChange& change) {
    return change.provenance ? SourceKey(change.provenance->source) : kTypedSource;
}

TrailChange Apply(const QSqlDatabase& db, qint64 recordId, const ReadingChange& change) {
    const StoredPoint stored = FindPoint(db, recordId, change.point);
    const QString text = KeptNumberText(change.text);
    // Two fixed statements, chosen by the phase: no part of the text comes from outside.
    Sql update(
        db,
        change.phase == Phase::Before
            ? QStringLiteral("UPDATE record_points SET as_found_text = :readingText, as_found = :reading, "
                             "as_found_error = :readingError, as_found_source = :readingSource, "
                             "as_found_captured_from = :readingCapturedFrom, "
                             "as_found_captured_at = :readingCapturedAt, as_found_samples = :readingSamples, "
                             "as_found_sample_std_dev = :readingSampleStdDev WHERE record_id = :id "
                             "AND set_point_percent = :percent AND descending = :descending")
            : QStringLiteral("UPDATE record_points SET as_left_text = :readingText, as_left = :reading, "
                             "as_left_error = :readingError, as_left_source = :readingSource, "
                             "as_left_captured_from = :readingCapturedFrom, "
                             "as_left_captured_at = :readingCapturedAt, as_left_samples = :readingSamples, "
                             "as_left_sample_std_dev = :readingSampleStdDev WHERE record_id = :id "
                             "AND set_point_percent = :percent AND descending = :descending"));
    BindReading(update, QStringLiteral(":reading"), text,
                ReadingValuesOf(stored.scales, stored.transfer, stored.applied, text));
    // A typed change, and a cleared reading, leave no provenance behind.
    BindProvenance(update, QStringLiteral("reading"), text.isEmpty() ? std::nullopt : change.provenance);
    BindPoint(update, recordId, change.point);
    update.Run();
    return {trail_field::kReading,
            change.point,
            change.phase,
            change.phase == Phase::Before ? stored.asFound : stored.asLeft,
            text,
            SourceOf(change)};
}

TrailChange Apply(const QSqlDatabase& db, qint64 recordId, const AppliedInputChange& change) {
    const StoredPoint stored = FindPoint(db, recordId, change.point);
    const std::optional<QString> text =
        change.text ? std::optional(KeptNumberText(*change.text)) : std::nullopt;
    const AppliedValues applied = AppliedValuesOf(stored.scales, stored.transfer, change.point.percent, text);
    Sql update(
        db, QStringLiteral("UPDATE record_points SET applied_input_text = :appliedText, applied_input = "
                           ":applied, expected_output = :expected, as_found = :found, as_found_error = "
                           ":foundError, as_left = :left, as_left_error = :leftError WHERE record_id = :id "
                           "AND set_point_percent = :percent AND descending = :descending"));
    const ReadingValues found = ReadingValuesOf(stored.scales, stored.transfer, applied, stored.asFound);
    const ReadingValues left = ReadingValuesOf(stored.scales, stored.transfer, applied, stored.asLeft);
    update.Bind(QStringLiteral(":appliedText"), Nullable(text))
        .Bind(QStringLiteral(":applied"), Nullable(applied.applied))
        .Bind(QStringLiteral(":expected"), Nullable(applied.expected))
        .Bind(QStringLiteral(":found"), Nullable(found.reading))
        .Bind(QStringLiteral(":foundError"), Nullable(found.error))
        .Bind(QStringLiteral(":left"), Nullable(left.reading))
        .Bind(QStringLiteral(":leftError"), Nullable(left.error));
    BindPoint(update, recordId, change.point);
    update.Run();
    return {trail_field::kAppliedInput,
            change.point,
            std::nullopt,
            stored.appliedText,
            text.value_or(QString()),
            {}};
}

// The record's own texts as they stand before a change, as its trail writes them.
struct StoredTexts {
    QString tolerance;
    QString technician;
    QString withoutAdjustment;
    QString coldJunction;
    QString standard;
    QString ambientTemperature;
    QString humidity;
    QString procedure;
};

StoredTexts ReadStoredTexts(const QSqlDatabase& db, qint64 recordId) {
    Sql select(db,
               QStringLiteral("SELECT r.tolerance_text, r.technician, r.without_adjustment, "
                              "r.cold_junction_celsius, s.identifier, r.ambient_temperature, r.humidity, "
                              "r.procedure FROM calibration_records r "
                              "LEFT JOIN reference_standards s ON s.id = r.standard_id WHERE r.id = :id"));
    if (!select.Bind(QStringLiteral(":id"), recordId).Run().Next()) {
        return {};
    }
    return {select.Value(0).toString(), select.Value(1).toString(),
            select.Value(2).toString(), QString::fromStdString(RoundTripText(select.Value(3).toDouble())),
            select.Value(4).toString(), select.Value(5).toString(),
            select.Value(6).toString(), select.Value(7).toString()};
}

TrailChange RecordChange(const QString& field, const QString& oldText, const QString& newText) {
    return {field, std::nullopt, std::nullopt, oldText, newText, {}};
}

TrailChange Apply(const QSqlDatabase& db, qint64 recordId, const ToleranceChange& change) {
    const QString before = ReadStoredTexts(db, recordId).tolerance;
    const QString text = KeptNumberText(change.text);
    const std::optional<double> value = MeasurementValue(text.toStdU16String());
    Sql(db, QStringLiteral(
                "UPDATE calibration_records SET tolerance_text = :text, tolerance_percent_span = :value "
                "WHERE id = :id"))
        .Bind(QStringLiteral(":text"), text)
        .Bind(QStringLiteral(":value"), Nullable(value && *value >= 0 ? value : std::nullopt))
        .Bind(QStringLiteral(":id"), recordId)
        .Run();
    return RecordChange(trail_field::kTolerance, before, text);
}

TrailChange Apply(const QSqlDatabase& db, qint64 recordId, const TechnicianChange& change) {
    const QString before = ReadStoredTexts(db, recordId).technician;
    Sql(db, QStringLiteral("UPDATE calibration_records SET technician = :technician WHERE id = :id"))
        .Bind(QStringLiteral(":technician"), change.name)
        .Bind(QStringLiteral(":id"), recordId)
        .Run();
    return RecordChange(trail_field::kTechnician, before, change.name);
}

TrailChange Apply(const QSqlDatabase& db, qint64 recordId, const AdjustmentChange& change) {
    const QString before = ReadStoredTexts(db, recordId).withoutAdjustment;
    Sql(db, QStringLiteral("UPDATE calibration_records SET without_adjustment = :without WHERE id = :id"))
        .Bind(QStringLiteral(":without"), change.withoutAdjustment)
        .Bind(QStringLiteral(":id"), recordId)
        .Run();
    return RecordChange(trail_field::kWithoutAdjustment, before,
                        QString::number(int(change.withoutAdjustment)));
}

TrailChange Apply(const QSqlDatabase& db, qint64 recordId, const ColdJunctionChange& change) {
    const QString before = ReadStoredTexts(db, recordId).coldJunction;
    Sql(db, QStringLiteral("UPDATE calibration_records SET cold_junction_celsius = :celsius WHERE id = :id"))
        .Bind(QStringLiteral(":celsius"), change.celsius)
        .Bind(QStringLiteral(":id"), recordId)
        .Run();
    return RecordChange(trail_field::kColdJunction, before,
                        QString::fromStdString(RoundTripText(change.celsius)));
}

// The standard's identifier, as the register names it.
TrailChange Apply(const QSqlDatabase& db, qint64 recordId, const StandardChange& change) {
    const QString before = ReadStoredTexts(db, recordId).standard;
    Sql(db, QStringLiteral("UPDATE calibration_records SET standard_id = :standard WHERE id = :id"))
        .Bind(QStringLiteral(":standard"), Nullable(change.standardId))
        .Bind(QStringLiteral(":id"), recordId)
        .Run();
    return RecordChange(trail_field::kStandard, before, ReadStoredTexts(db, recordId).standard);
}

QString ConditionUpdate(RecordCondition condition) {
    switch (condition) {
    case RecordCondition::AmbientTemperature:
        return QStringLiteral("UPDATE calibration_records SET ambient_temperature = :text WHERE id = :id");
    case RecordCondition::Humidity:
        return QStringLiteral("UPDATE calibration_records SET humidity = :text WHERE id = :id");
    case RecordCondition::Procedure:
        return QStringLiteral("UPDATE calibration_records SET procedure = :text WHERE id = :id");
    }
    return {};
}

TrailChange ConditionTrail(RecordCondition condition, const StoredTexts& before, const QString& text) {
    switch (condition) {
    case RecordCondition::AmbientTemperature:
        return RecordChange(trail_field::kAmbientTemperature, before.ambientTemperature, text);
    case RecordCondition::Humidity:
        return RecordChange(trail_field::kHumidity, before.humidity, text);
    case RecordCondition::Procedure:
        return RecordChange(trail_field::kProcedure, before.procedure, text);
    }
    return {};
}

// Fixed statements, chosen by the condition: no part of the text comes from outside.
TrailChange Apply(const QSqlDatabase& db, qint64 recordId, const ConditionChange& change) {
    const StoredTexts before = ReadStoredTexts(db, recordId);
    const QString text = change.text.trimmed();
    Sql(db, ConditionUpdate(change.condition))
        .Bind(QStringLiteral(":text"), NullIfEmpty(text))
        .Bind(QStringLiteral(":id"), recordId)
        .Run();
    return ConditionTrail(change.condition, before, text);
}
} // namespace

void ApplyChange(const QSqlDatabase& db, qint64 recordId, const DraftChange& change, const QDateTime& now) {
    const TrailChange trail =
        std::visit([&db, recordId](const auto& c) { return Apply(db, recordId, c); }, change);
    AppendToTrail(db, recordId, trail, now);
}

} // namespace mirelon
