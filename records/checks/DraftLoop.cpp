// SPDX-License-Identifier: MIT
#include "checks/DraftLoop.h"

#include "checks/PointValues.h"
#include "database/Sql.h"
#include "instruments/LoopColumns.h"

#include <vector>

namespace mirelon {

namespace {
struct StoredPoint {
    double percent;
    bool descending;
    std::optional<QString> applied;
    QString asFound;
    QString asLeft;
};

std::vector<StoredPoint> StoredPoints(const QSqlDatabase& db, qint64 recordId) {
    Sql select(db, QStringLiteral("SELECT set_point_percent, descending, applied_input_text, as_found_text, "
                                  "as_left_text FROM record_points WHERE record_id = :id"));
    select.Bind(QStringLiteral(":id"), recordId).Run();
    std::vector<StoredPoint> points;
    while (select.Next()) {
        const QVariant applied = select.Value(2);
        points.push_back({select.Value(0).toDouble(), select.Value(1).toBool(),
                          applied.isNull() ? std::nullopt : std::optional<QString>(applied.toString()),
                          select.Value(3).toString(), select.Value(4).toString()});
    }
    return points;
}

} // namespace

void PlacePoints(const QSqlDatabase& db, qint64 recordId, CheckPoints points, bool roundTrip) {
    Sql(db, QStringLiteral("UPDATE record_points SET position = NULL WHERE record_id = :id"))
        .Bind(QStringLiteral(":id"), recordId)
        .Run();
    Sql place(db,
              QStringLiteral("INSERT INTO record_points (record_id, set_point_percent, descending, position) "
                             "VALUES (:id, :percent, :descending, :position) "
                             "ON CONFLICT (record_id, set_point_percent, descending) "
                             "DO UPDATE SET position = excluded.position"));
    int position = 0;
    for (const SetPoint& point : SetPoints(points, roundTrip)) {
        place.Bind(QStringLiteral(":id"), recordId)
            .Bind(QStringLiteral(":percent"), point.percent)
            .Bind(QStringLiteral(":descending"), point.descending)
            .Bind(QStringLiteral(":position"), position++)
            .Run();
    }
}

void RecomputePoints(const QSqlDatabase& db, qint64 recordId, const Scales& scales,
                     const TransferFunction& transfer) {
    Sql update(db,
               QStringLiteral(
                   "UPDATE record_points SET applied_input = :applied, expected_output = :expected, "
                   "as_found_text = :foundText, as_found = :found, as_found_error = :foundError, "
                   "as_left_text = :leftText, as_left = :left, as_left_error = :leftError "
                   "WHERE record_id = :id AND set_point_percent = :percent AND descending = :descending"));
    for (const StoredPoint& p : StoredPoints(db, recordId)) {
        const AppliedValues applied = AppliedValuesOf(scales, transfer, p.percent, p.applied);
        const ReadingValues found = ReadingValuesOf(scales, transfer, applied, p.asFound);
        const ReadingValues left = ReadingValuesOf(scales, transfer, applied, p.asLeft);
        update.Bind(QStringLiteral(":applied"), Nullable(applied.applied))
            .Bind(QStringLiteral(":expected"), Nullable(applied.expected))
            .Bind(QStringLiteral(":foundText"), NullIfEmpty(p.asFound))
            .Bind(QStringLiteral(":found"), Nullable(found.reading))
            .Bind(QStringLiteral(":foundError"), Nullable(found.error))
            .Bind(QStringLiteral(":leftText"), NullIfEmpty(p.asLeft))
            .Bind(QStringLiteral(":left"), Nullable(left.reading))
            .Bind(QStringLiteral(":leftError"), Nullable(left.error))
            .Bind(QStringLiteral(":id"), recordId)
            .Bind(QStringLiteral(":percent"), p.percent)
            .Bind(QStringLiteral(":descending"), p.descending)
            .Run();
    }
}

void FollowInstrument(const QSqlDatabase& db, qint64 instrumentId, const InstrumentFields& fields) {
    const InstrumentLoop& loop = fields.loop;
    Sql drafts(
        db, QStringLiteral("SELECT id, input_min, input_max, output_min, output_max FROM calibration_records "
                           "WHERE instrument_id = :instrument AND status = 'draft'"));
    drafts.Bind(QStringLiteral(":instrument"), instrumentId).Run();
    std::vector<std::pair<qint64, bool>> changed; // each draft, and whether its scales change
    while (drafts.Next()) {
        const Scales old{drafts.Value(1).toDouble(), drafts.Value(2).toDouble(), drafts.Value(3).toDouble(),
                         drafts.Value(4).toDouble()};
        const Scales& now = loop.scales;
        changed.emplace_back(drafts.Value(0).toLongLong(),
                             old.a != now.a || old.b != now.b || old.x != now.x || old.y != now.y);
    }
    Sql copy(
        db,
        QStringLiteral(
            "UPDATE calibration_records SET tag = :tag, description = :description, location = :location, "
            "input_min = :a, input_max = :b, input_unit = :inputUnit, output_min = :x, output_max = :y, "
            "output_unit = :outputUnit, points = :points, round_trip = :roundTrip, "
            "transfer_function = :transfer, sqrt_cutoff_percent = :cutoff, "
            "cold_junction_celsius = :coldJunction, tolerance_percent_span = CASE WHEN tolerance_text IS "
            "NULL THEN :tolerance "
            "ELSE tolerance_percent_span END, row_version = row_version + 1 WHERE id = :id"));
    Sql untype(db,
               QStringLiteral("UPDATE record_points SET applied_input_text = NULL WHERE record_id = :id"));
    for (const auto& [id, newScales] : changed) {
        BindLoop(copy, loop)
            .Bind(QStringLiteral(":tolerance"), fields.tolerancePercentSpan)
            .Bind(QStringLiteral(":id"), id)
            .Run();
        if (newScales) {
            untype.Bind(QStringLiteral(":id"), id).Run();
        }
        PlacePoints(db, id, loop.points, loop.roundTrip);
        RecomputePoints(db, id, loop.scales, loop.transfer);
    }
}

} // namespace mirelon
