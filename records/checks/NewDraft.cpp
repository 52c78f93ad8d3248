// SPDX-License-Identifier: MIT
#include "checks/NewDraft.h"

#include "checks/DraftLoop.h"
#include "checks/ProvenanceColumns.h"
#include "database/IsoTime.h"
#include "database/Sql.h"
#include "instruments/LoopColumns.h"

namespace mirelon {

namespace {
void CopyTexts(const QSqlDatabase& db, qint64 recordId, const Record& corrected) {
    Sql copy(db, QStringLiteral(
                     "UPDATE record_points SET applied_input_text = :applied, as_found_text = :found, "
                     "as_left_text = :left, as_found_source = :foundSource, "
                     "as_found_captured_from = :foundCapturedFrom, as_found_captured_at = :foundCapturedAt, "
                     "as_found_samples = :foundSamples, as_found_sample_std_dev = :foundSampleStdDev, "
                     "as_left_source = :leftSource, as_left_captured_from = :leftCapturedFrom, "
                     "as_left_captured_at = :leftCapturedAt, as_left_samples = :leftSamples, "
                     "as_left_sample_std_dev = :leftSampleStdDev WHERE record_id = :id "
                     "AND set_point_percent = :percent AND descending = :descending"));
    for (const RecordPoint& p : corrected.points) {
        // A reading the correction starts from keeps where it was captured from.
        BindProvenance(copy, QStringLiteral("found"), p.asFoundProvenance);
        BindProvenance(copy, QStringLiteral("left"), p.asLeftProvenance);
        copy.Bind(QStringLiteral(":applied"), Nullable(p.appliedText))
            .Bind(QStringLiteral(":found"), NullIfEmpty(p.asFoundText))
            .Bind(QStringLiteral(":left"), NullIfEmpty(p.asLeftText))
            .Bind(QStringLiteral(":id"), recordId)
            .Bind(QStringLiteral(":percent"), p.point.percent)
            .Bind(QStringLiteral(":descending"), p.point.descending)
            .Run();
    }
}
} // namespace

qint64 InsertDraft(const QSqlDatabase& db, qint64 instrumentId, const QDateTime& now,
                   const Record* corrected) {
    // The corrected record, when there is one, gives the correction its place in the line, its
    // standard and its day's texts.
    Sql insert(
        db,
        QStringLiteral(
            "INSERT INTO calibration_records (instrument_id, corrects_id, original_id, started_at, "
            "technician, without_adjustment, tolerance_text, tolerance_percent_span, tag, description, "
            "location, input_min, input_max, input_unit, output_min, output_max, output_unit, points, "
            "round_trip, transfer_function, sqrt_cutoff_percent, cold_junction_celsius, standard_id, "
            "ambient_temperature, humidity, procedure) "
            "SELECT i.id, c.id, CASE WHEN c.id IS NULL THEN NULL ELSE COALESCE(c.original_id, c.id) END, "
            ":startedAt, :technician, :withoutAdjustment, :toleranceText, "
            "COALESCE(:tolerance, i.tolerance_percent_span), i.tag, i.description, i.location, "
            "i.input_min, i.input_max, i.input_unit, i.output_min, i.output_max, i.output_unit, i.points, "
            "i.round_trip, i.transfer_function, i.sqrt_cutoff_percent, i.cold_junction_celsius, "
            "c.standard_id, c.ambient_temperature, c.humidity, c.procedure "
            "FROM register_instruments i LEFT JOIN calibration_records c ON c.id = :corrects "
            "WHERE i.id = :instrument RETURNING id, points, round_trip, input_min, input_max, output_min, "
            "output_max, transfer_function, sqrt_cutoff_percent, cold_junction_celsius"));
    const bool correcting = corrected != nullptr;
    const bool toleranceTyped = correcting && corrected->toleranceText.has_value();
    insert
        .Bind(QStringLiteral(":corrects"),
              Nullable(correcting ? std::optional<qint64>(corrected->key.id) : std::nullopt))
        .Bind(QStringLiteral(":startedAt"), IsoText(now))
        .Bind(QStringLiteral(":technician"), correcting ? corrected->technician : QString())
        .Bind(QStringLiteral(":withoutAdjustment"), correcting && corrected->withoutAdjustment)
        .Bind(QStringLiteral(":toleranceText"),
              Nullable(toleranceTyped ? corrected->toleranceText : std::nullopt))
        .Bind(QStringLiteral(":tolerance"), Nullable(toleranceTyped ? corrected->tolerance : std::nullopt))
        .Bind(QStringLiteral(":instrument"), instrumentId)
        .Run()
        .Next();
    const qint64 id = insert.Value(0).toLongLong();
    const Scales scales{insert.Value(3).toDouble(), insert.Value(4).toDouble(), insert.Value(5).toDouble(),
                        insert.Value(6).toDouble()};
    PlacePoints(db, id, PointsOfCount(insert.Value(1).toInt()), insert.Value(2).toBool());
    if (correcting) {
        CopyTexts(db, id, *corrected);
    }
    int transferColumn = 7;
    RecomputePoints(db, id, scales, ReadTransfer(insert, transferColumn));
    return id;
}

} // namespace mirelon
