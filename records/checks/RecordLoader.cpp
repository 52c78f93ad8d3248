// SPDX-License-Identifier: MIT
#include "checks/RecordLoader.h"

#include "checks/ProvenanceColumns.h"
#include "database/IsoTime.h"
#include "database/RecordsFault.h"
#include "database/Sql.h"
#include "instruments/IdentityColumns.h"
#include "instruments/LoopColumns.h"
#include "standards/AccuracyColumns.h"

#include <QStringList>

namespace mirelon {

namespace {
std::optional<Verdict> VerdictOf(const QVariant& conforming, const QVariant& largest) {
    if (conforming.isNull()) {
        return std::nullopt;
    }
    return Verdict{largest.toDouble(), conforming.toBool()};
}

// A draft shows what the register holds now; a closed record, its own copy as it was.
QString AsOfStatus(const QString& recordColumns, const QString& registerColumns) {
    const QStringList own = recordColumns.split(QStringLiteral(", "));
    const QStringList current = registerColumns.split(QStringLiteral(", "));
    QStringList chosen;
    for (qsizetype i = 0; i < own.size(); ++i) {
        chosen << QStringLiteral("CASE r.status WHEN 'closed' THEN %1 ELSE %2 END").arg(own[i], current[i]);
    }
    return chosen.join(QStringLiteral(", "));
}

std::optional<Decision> DecisionOf(const QVariant& key) {
    return key.isNull() ? std::nullopt : DecisionFromKey(key.toString().toStdString());
}

PointJudgement ReadJudgement(const Sql& row, int column) {
    return {OptionalDouble(row.Value(column)), OptionalDouble(row.Value(column + 1)),
            DecisionOf(row.Value(column + 2))};
}

void ReadHead(Sql& row, Record& record) {
    int c = 0;
    const auto next = [&row, &c] { return row.Value(c++); };
    record.key.version = next().toLongLong();
    record.instrumentId = next().toLongLong();
    record.status =
        next().toString() == QStringLiteral("closed") ? RecordStatus::Closed : RecordStatus::Draft;
    record.reportNumber = next().toString();
    const QVariant corrects = next();
    record.correctsId = corrects.isNull() ? std::nullopt : std::optional<qint64>(corrects.toLongLong());
    record.correctsReportNumber = next().toString();
    record.startedAt = FromIsoText(next().toString());
    record.closedAt = FromIsoText(next().toString());
    record.technician = next().toString();
    record.withoutAdjustment = next().toBool();
    const QVariant toleranceText = next();
    record.toleranceText =
        toleranceText.isNull() ? std::nullopt : std::optional<QString>(toleranceText.toString());
    record.tolerance = OptionalDouble(next());
    record.loop = ReadLoop(row, c);
    const QVariant foundConforming = next();
    const QVariant leftConforming = next();
    record.asFoundVerdict = VerdictOf(foundConforming, next());
    record.asLeftVerdict = VerdictOf(leftConforming, next());
    record.digest = next().toString();
    const QVariant standardId = next();
    const QVariant identifier = next();
    if (!identifier.isNull()) {
        record.standard = ReferenceStandard{standardId.toLongLong(),
                                            identifier.toString(),
                                            next().toString(),
                                            next().toString(),
                                            QDate::fromString(next().toString(), Qt::ISODate),
                                            {},
                                            {}};
        ReadAccuracy(row, c, *record.standard);
    } else {
        c += 3 + kAccuracyColumnCount;
    }
    record.ambientTemperature = next().toString();
    record.humidity = next().toString();
    record.procedure = next().toString();
    record.correctionReason = next().toString();
    record.identity = ReadIdentity(row, c);
}

void ReadPoints(const QSqlDatabase& db, Record& record) {
    Sql points(db,
               QStringLiteral("SELECT set_point_percent, descending, applied_input_text, as_found_text, "
                              "as_left_text, as_found_error, as_left_error, as_found_expanded_uncertainty, "
                              "as_found_expanded_uncertainty_percent_span, as_found_decision, "
                              "as_left_expanded_uncertainty, as_left_expanded_uncertainty_percent_span, "
                              "as_left_decision, %1, %2 FROM record_points "
                              "WHERE record_id = :id AND position IS NOT NULL ORDER BY position")
                   .arg(ProvenanceColumns(QStringLiteral("as_found_")),
                        ProvenanceColumns(QStringLiteral("as_left_"))));
    points.Bind(QStringLiteral(":id"), record.key.id).Run();
    while (points.Next()) {
        RecordPoint p;
        p.point = {points.Value(0).toDouble(), points.Value(1).toBool()};
        const QVariant applied = points.Value(2);
        p.appliedText = applied.isNull() ? std::nullopt : std::optional<QString>(applied.toString());
        p.asFoundText = points.Value(3).toString();
        p.asFoundError = OptionalDouble(points.Value(5));
        p.asLeftText = record.withoutAdjustment ? p.asFoundText : points.Value(4).toString();
        p.asLeftError = record.withoutAdjustment ? p.asFoundError : OptionalDouble(points.Value(6));
        p.asFound = ReadJudgement(points, 7);
        p.asLeft = ReadJudgement(points, 10);
        int provenanceColumn = 13;
        p.asFoundProvenance = ReadProvenance(points, provenanceColumn);
        const std::optional<ReadingProvenance> asLeft = ReadProvenance(points, provenanceColumn);
        p.asLeftProvenance = record.withoutAdjustment ? p.asFoundProvenance : asLeft;
        record.points.push_back(std::move(p));
    }
}
} // namespace

Record LoadRecord(const QSqlDatabase& db, qint64 recordId) {
    Sql head(
        db,
        QStringLiteral(
            "SELECT r.row_version, r.instrument_id, r.status, r.report_number, r.corrects_id, "
            "c.report_number, r.started_at, r.closed_at, r.technician, r.without_adjustment, "
            "r.tolerance_text, r.tolerance_percent_span, r.tag, r.description, r.location, r.input_min, "
            "r.input_max, r.input_unit, r.output_min, r.output_max, r.output_unit, r.points, r.round_trip, "
            "r.transfer_function, r.sqrt_cutoff_percent, r.cold_junction_celsius, "
            "r.as_found_conforming, r.as_left_conforming, r.largest_as_found, r.largest_as_left, r.digest, "
            // A draft shows its standard as the register has it now; a closed record, as it was.
            "r.standard_id, CASE r.status WHEN 'closed' THEN r.standard_identifier ELSE s.identifier END, "
            "CASE r.status WHEN 'closed' THEN r.standard_designation ELSE s.designation END, "
            "CASE r.status WHEN 'closed' THEN r.standard_certificate ELSE s.certificate_number END, "
            "CASE r.status WHEN 'closed' THEN r.standard_due_date ELSE s.due_date END, %1, "
            "r.ambient_temperature, r.humidity, r.procedure, r.correction_reason, %2 "
            "FROM calibration_records r LEFT JOIN calibration_records c ON c.id = r.corrects_id "
            "LEFT JOIN reference_standards s ON s.id = r.standard_id "
            "JOIN register_instruments i ON i.id = r.instrument_id "
            "WHERE r.id = :id")
            .arg(AsOfStatus(AccuracyColumns(QStringLiteral("r.standard_")),
                            AccuracyColumns(QStringLiteral("s."))),
                 AsOfStatus(IdentityColumns(QStringLiteral("r.")), IdentityColumns(QStringLiteral("i.")))));
    head.Bind(QStringLiteral(":id"), recordId).Run();
    if (!head.Next()) {
        throw RecordsFault::Refused(QStringLiteral("Ce relevé n'existe pas dans le registre."));
    }
    Record record;
    record.key.id = recordId;
    ReadHead(head, record);
    ReadPoints(db, record);
    if (record.status == RecordStatus::Closed) {
        record.signatures = RecordSignatures(db, recordId);
    }
    return record;
}

std::optional<qint64> RecordIdOfReport(const QSqlDatabase& db, const QString& reportNumber) {
    Sql find(db, QStringLiteral("SELECT id FROM calibration_records WHERE report_number = :number"));
    find.Bind(QStringLiteral(":number"), reportNumber).Run();
    return find.Next() ? std::optional<qint64>(find.Value(0).toLongLong()) : std::nullopt;
}

qint64 RequireRecordOfReport(const QSqlDatabase& db, const QString& reportNumber, const QString& shownPath) {
    const std::optional<qint64> id = RecordIdOfReport(db, reportNumber);
    if (!id) {
        throw RecordsFault::Refused(
            QStringLiteral("aucun relevé n° « %1 » dans %2").arg(reportNumber, Quoted(shownPath)));
    }
    return *id;
}

} // namespace mirelon
