// SPDX-License-Identifier: MIT
#include "checks/RecordDigest.h"

#include "database/RecordsFault.h"
#include "database/Sql.h"
#include "database/TrailStep.h"
#include "number/RoundTripText.h"

#include <QCryptographicHash>
#include <QHash>
#include <QStringList>

#include <span>

namespace mirelon {

namespace {
enum class Kind { Text, Number, Integer };

// A column of the canonical text: the SQL that reads it, the name its line starts with, how its
// value is written.
struct Field {
    const char* column;
    const char* name;
    Kind kind;
};

// In the order of the text. The row ids and the row version are the file's own bookkeeping and are
// left out; the corrected record is named by its report number.
constexpr Field kRecordFields[] = {
    {"r.report_number", "report_number", Kind::Text},
    {"r.tag", "tag", Kind::Text},
    {"r.description", "description", Kind::Text},
    {"r.location", "location", Kind::Text},
    {"r.input_min", "input_min", Kind::Number},
    {"r.input_max", "input_max", Kind::Number},
    {"r.input_unit", "input_unit", Kind::Text},
    {"r.output_min", "output_min", Kind::Number},
    {"r.output_max", "output_max", Kind::Number},
    {"r.output_unit", "output_unit", Kind::Text},
    {"r.transfer_function", "transfer_function", Kind::Text},
    {"r.sqrt_cutoff_percent", "sqrt_cutoff_percent", Kind::Number},
    {"r.cold_junction_celsius", "cold_junction_celsius", Kind::Number},
    {"r.tolerance_text", "tolerance_text", Kind::Text},
    {"r.tolerance_percent_span", "tolerance_percent_span", Kind::Number},
    {"r.points", "points", Kind::Integer},
    {"r.round_trip", "round_trip", Kind::Integer},
    {"r.technician", "technician", Kind::Text},
    {"r.without_adjustment", "without_adjustment", Kind::Integer},
    {"r.started_at", "started_at", Kind::Text},
    {"r.closed_at", "closed_at", Kind::Text},
    {"c.report_number", "corrects", Kind::Text},
    {"r.as_found_conforming", "as_found_conforming", Kind::Integer},
    {"r.largest_as_found", "largest_as_found", Kind::Number},
    {"r.as_left_conforming", "as_left_conforming", Kind::Integer},
    {"r.largest_as_left", "largest_as_left", Kind::Number},
};

// Fields the records gained later: each line is written only when its field holds a value, so that
// a record closed before them keeps its text and its digest, and a value put in or taken out since
// still changes the text.
constexpr Field kLaterRecordFields[] = {
    {"r.standard_identifier", "standard_identifier", Kind::Text},
    {"r.standard_designation", "standard_designation", Kind::Text},
    {"r.standard_certificate", "standard_certificate", Kind::Text},
    {"r.standard_due_date", "standard_due_date", Kind::Text},
    {"r.ambient_temperature", "ambient_temperature", Kind::Text},
    {"r.humidity", "humidity", Kind::Text},
    {"r.procedure", "procedure", Kind::Text},
    {"r.correction_reason", "correction_reason", Kind::Text},
    {"r.standard_input_percent_of_value", "standard_input_percent_of_value", Kind::Number},
    {"r.standard_input_constant", "standard_input_constant", Kind::Number},
    {"r.standard_input_unit", "standard_input_unit", Kind::Text},
    {"r.standard_output_percent_of_value", "standard_output_percent_of_value", Kind::Number},
    {"r.standard_output_constant", "standard_output_constant", Kind::Number},
    {"r.standard_output_unit", "standard_output_unit", Kind::Text},
    {"r.standard_coverage_factor", "standard_coverage_factor", Kind::Number},
    {"r.standard_traceability", "standard_traceability", Kind::Text},
    {"r.customer", "customer", Kind::Text},
    {"r.manufacturer", "manufacturer", Kind::Text},
    {"r.model", "model", Kind::Text},
    {"r.serial_number", "serial_number", Kind::Text},
    {"r.decision_rule", "decision_rule", Kind::Text},
};

// Each point's lines, after its own line "point=<n>".
constexpr Field kPointFields[] = {
    {"set_point_percent", "set_point_percent", Kind::Number},
    {"descending", "descending", Kind::Integer},
    {"applied_input_text", "applied_input_text", Kind::Text},
    {"applied_input", "applied_input", Kind::Number},
    {"expected_output", "expected_output", Kind::Number},
    {"as_found_text", "as_found_text", Kind::Text},
    {"as_found", "as_found", Kind::Number},
    {"as_found_error", "as_found_error", Kind::Number},
    {"as_left_text", "as_left_text", Kind::Text},
    {"as_left", "as_left", Kind::Number},
    {"as_left_error", "as_left_error", Kind::Number},
};

// A point's fields the records gained later, each line written only when it holds a value.
constexpr Field kLaterPointFields[] = {
    {"as_found_expanded_uncertainty", "as_found_expanded_uncertainty", Kind::Number},
    {"as_found_expanded_uncertainty_percent_span", "as_found_expanded_uncertainty_percent_span",
     Kind::Number},
    {"as_found_decision", "as_found_decision", Kind::Text},
    {"as_left_expanded_uncertainty", "as_left_expanded_uncertainty", Kind::Number},
    {"as_left_expanded_uncertainty_percent_span", "as_left_expanded_uncertainty_percent_span", Kind::Number},
    {"as_left_decision", "as_left_decision", Kind::Text},
    // Where a captured reading came from; a typed one has none of these lines.
    {"as_found_source", "as_found_source", Kind::Text},
    {"as_found_captured_from", "as_found_captured_from", Kind::Text},
    {"as_found_captured_at", "as_found_captured_at", Kind::Text},
    {"as_found_samples", "as_found_samples", Kind::Integer},
    {"as_found_sample_std_dev", "as_found_sample_std_dev", Kind::Number},
    {"as_left_source", "as_left_source", Kind::Text},
    {"as_left_captured_from", "as_left_captured_from", Kind::Text},
    {"as_left_captured_at", "as_left_captured_at", Kind::Text},
    {"as_left_samples", "as_left_samples", Kind::Integer},
    {"as_left_sample_std_dev", "as_left_sample_std_dev", Kind::Number},
};

// Each entry of the record's trail, after its own line "entry=<n>", up to and including its closing:
// an entry written after the closing (an approval) is not part of what was closed. A record closed
// before records had a trail has none of these lines.
constexpr Field kTrailFields[] = {
    {"t.field", "field", Kind::Text},
    {"t.set_point_percent", "set_point_percent", Kind::Number},
    {"t.descending", "descending", Kind::Integer},
    {"t.phase", "phase", Kind::Text},
    {"t.old_text", "old_text", Kind::Text},
    {"t.new_text", "new_text", Kind::Text},
    {"t.reason", "reason", Kind::Text},
    {"t.reading_source", "reading_source", Kind::Text},
    {"t.changed_by", "changed_by", Kind::Text},
    {"t.changed_at", "changed_at", Kind::Text},
    {"t.local_stamp", "local_stamp", Kind::Integer},
};

QString Columns(std::span<const Field> fields) {
    QStringList columns;
    for (const Field& field : fields) {
        columns << QString::fromLatin1(field.column);
    }
    return columns.join(QStringLiteral(", "));
}

} // namespace

QByteArray DigestEscaped(const QString& text) {
    QByteArray escaped;
    for (const char c : text.toUtf8()) {
        if (c == '\\') {
            escaped += "\\\\";
        } else if (c == '\n') {
            escaped += "\\n";
        } else if (c == '\r') {
            escaped += "\\r";
        } else {
            escaped += c;
        }
    }
    return escaped;
}

namespace {

QByteArray ValueText(const QVariant& value, Kind kind) {
    if (value.isNull()) {
        return {};
    }
    switch (kind) {
    case Kind::Text:
        return DigestEscaped(value.toString());
    case Kind::Number:
        return QByteArray::fromStdString(RoundTripText(value.toDouble()));
    case Kind::Integer:
        return QByteArray::number(value.toLongLong());
    }
    return {};
}

void AppendLine(QByteArray& text, const Field& field, const QVariant& value) {
    text += field.name;
    text += '=';
    text += ValueText(value, field.kind);
    text += '\n';
}

void AppendLines(QByteArray& text, const Sql& row, std::span<const Field> fields, int firstColumn = 0) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
        AppendLine(text, fields[i], row.Value(firstColumn + static_cast<int>(i)));
    }
}

void AppendHeldLines(QByteArray& text, const Sql& row, std::span<const Field> fields, int firstColumn) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (const QVariant value = row.Value(firstColumn + static_cast<int>(i)); !value.isNull()) {
            AppendLine(text, fields[i], value);
        }
    }
}

// A record's lines before its points, from a row of the head's columns from `firstColumn` on.
QByteArray HeadText(const Sql& head, int firstColumn, CanonicalTexts::Status status) {
    QByteArray text("mirelon-record-v1\n");
    AppendLines(text, head, kRecordFields, firstColumn);
    AppendHeldLines(text, head, kLaterRecordFields, firstColumn + static_cast<int>(std::size(kRecordFields)));
    // Every closed record was sealed closed, so a closed one's text has no such line and keeps the
    // digest it was given before the status was part of the text; one set back to draft no longer
    // matches its digest.
    const QString stored =
        head.Value(firstColumn + static_cast<int>(std::size(kRecordFields) + std::size(kLaterRecordFields)))
            .toString();
    if (status == CanonicalTexts::Status::AsStored && stored != QStringLiteral("closed")) {
        text += "status=" + DigestEscaped(stored) + '\n';
    }
    return text;
}

// The point numbered `n`, from a row of the points' columns from `firstColumn` on.
void AppendPoint(QByteArray& text, int n, const Sql& points, int firstColumn) {
    text += "point=" + QByteArray::number(n) + '\n';
    AppendLines(text, points, kPointFields, firstColumn);
    AppendHeldLines(text, points, kLaterPointFields, firstColumn + static_cast<int>(std::size(kPointFields)));
}

void AppendEntry(QByteArray& text, int n, const Sql& trail, int firstColumn) {
    text += "entry=" + QByteArray::number(n) + '\n';
    AppendLines(text, trail, kTrailFields, firstColumn);
}

// The entries a closed record's digest covers: those up to its closing's, in the order written.
QString TrailStatement(const QString& firstColumns, const QString& records) {
    return QStringLiteral("SELECT %1%2 FROM record_trail t WHERE t.record_id %3 AND t.id <= "
                          "(SELECT MAX(c.id) FROM record_trail c WHERE c.record_id = t.record_id "
                          "AND c.field = 'status') ORDER BY t.record_id, t.id")
        .arg(firstColumns, Columns(kTrailFields), records);
}

const char* const kHeadStatement = "SELECT %1, %2, r.status FROM calibration_records r "
                                   "LEFT JOIN calibration_records c ON c.id = r.corrects_id WHERE %3";
} // namespace

CanonicalTexts::CanonicalTexts(const QSqlDatabase& db)
    : head_(db, QString::fromLatin1(kHeadStatement)
                    .arg(Columns(kRecordFields), Columns(kLaterRecordFields), QStringLiteral("r.id = :id"))),
      // Every stored point, those the record no longer shows last.
      points_(db, QStringLiteral("SELECT %1, %2 FROM record_points WHERE record_id = :id "
                                 "ORDER BY position IS NULL, position, set_point_percent, descending")
                      .arg(Columns(kPointFields), Columns(kLaterPointFields))) {
    if (HasTrail(db)) {
        trail_.emplace(db, TrailStatement({}, QStringLiteral("= :id")));
    }
}

QByteArray CanonicalTexts::Of(qint64 recordId, const QString& previousDigest, Status status) {
    head_.Bind(QStringLiteral(":id"), recordId).Run();
    if (!head_.Next()) {
        throw RecordsFault::Refused(QStringLiteral("Ce relevé n'existe pas dans le registre."));
    }
    QByteArray text = HeadText(head_, 0, status);
    points_.Bind(QStringLiteral(":id"), recordId).Run();
    for (int n = 1; points_.Next(); ++n) {
        AppendPoint(text, n, points_, 0);
    }
    if (trail_) {
        trail_->Bind(QStringLiteral(":id"), recordId).Run();
        for (int n = 1; trail_->Next(); ++n) {
            AppendEntry(text, n, *trail_, 0);
        }
    }
    return ChainedRecordText(text, previousDigest);
}

QByteArray CanonicalRecordText(const QSqlDatabase& db, qint64 recordId, const QString& previousDigest) {
    return CanonicalTexts(db).Of(recordId, previousDigest);
}

std::vector<QByteArray> CanonicalRecordBodies(const QSqlDatabase& db, std::span<const qint64> recordIds) {
    QStringList placeholders;
    for (std::size_t i = 0; i < recordIds.size(); ++i) {
        placeholders << QStringLiteral(":id%1").arg(i);
    }
    const QString ids = placeholders.join(QStringLiteral(", "));
    Sql head(db, QString::fromLatin1(kHeadStatement)
                     .arg(QStringLiteral("r.id, ") + Columns(kRecordFields), Columns(kLaterRecordFields),
                          QStringLiteral("r.id IN (%1)").arg(ids)));
    Sql points(db,
               QStringLiteral("SELECT record_id, %1, %2 FROM record_points WHERE record_id IN (%3) "
                              "ORDER BY record_id, position IS NULL, position, set_point_percent, descending")
                   .arg(Columns(kPointFields), Columns(kLaterPointFields), ids));
    for (std::size_t i = 0; i < recordIds.size(); ++i) {
        head.Bind(placeholders[static_cast<qsizetype>(i)], recordIds[i]);
        points.Bind(placeholders[static_cast<qsizetype>(i)], recordIds[i]);
    }
    QHash<qint64, QByteArray> bodies;
    for (head.Run(); head.Next();) {
        bodies.insert(head.Value(0).toLongLong(), HeadText(head, 1, CanonicalTexts::Status::Closing));
    }
    qint64 record = 0;
    int n = 0;
    for (points.Run(); points.Next();) {
        const qint64 id = points.Value(0).toLongLong();
        n = id == record ? n + 1 : 1;
        record = id;
        if (const auto body = bodies.find(id); body != bodies.end()) {
            AppendPoint(*body, n, points, 1);
        }
    }
    if (HasTrail(db)) {
        Sql trail(db, TrailStatement(QStringLiteral("t.record_id, "), QStringLiteral("IN (%1)").arg(ids)));
        for (std::size_t i = 0; i < recordIds.size(); ++i) {
            trail.Bind(placeholders[static_cast<qsizetype>(i)], recordIds[i]);
        }
        record = 0;
        for (trail.Run(); trail.Next();) {
            const qint64 id = trail.Value(0).toLongLong();
            n = id == record ? n + 1 : 1;
            record = id;
            if (const auto body = bodies.find(id); body != bodies.end()) {
                AppendEntry(*body, n, trail, 1);
            }
        }
    }
    std::vector<QByteArray> ordered;
    ordered.reserve(recordIds.size());
    for (const qint64 id : recordIds) {
        if (!bodies.contains(id)) {
            throw RecordsFault::Refused(QStringLiteral("Ce relevé n'existe pas dans le registre."));
        }
        ordered.push_back(bodies.value(id));
    }
    return ordered;
}

QByteArray ChainedRecordText(QByteArray body, const QString& previousDigest) {
    return body + "previous_digest=" + DigestEscaped(previousDigest) + '\n';
}

QString TextDigest(const QByteArray& canonicalText) {
    return QString::fromLatin1(QCryptographicHash::hash(canonicalText, QCryptographicHash::Sha256).toHex());
}

} // namespace mirelon
