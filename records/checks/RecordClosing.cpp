// SPDX-License-Identifier: MIT
#include "checks/RecordClosing.h"

#include "checkrules/ClosingCheck.h"
#include "checks/DraftVersion.h"
#include "checks/RecordChain.h"
#include "checks/RecordLoader.h"
#include "checks/ReportNumbers.h"
#include "database/IsoTime.h"
#include "database/RecordsDatabase.h"
#include "database/RecordsFault.h"
#include "database/Sql.h"
#include "instruments/InstrumentSummary.h"
#include "number/MeasurementText.h"

namespace mirelon {

namespace {
// None while a reading is missing or no tolerance applies.
std::optional<Verdict> Judged(const Record& record, std::optional<double> RecordPoint::*error) {
    if (!record.tolerance) {
        return std::nullopt;
    }
    std::vector<std::optional<double>> errors;
    for (const RecordPoint& p : record.points) {
        errors.push_back(p.*error);
    }
    return Judge(errors, *record.tolerance);
}

void RequireComplete(const Record& record, QDate closingDate) {
    ClosingInputs inputs;
    for (const RecordPoint& p : record.points) {
        inputs.points.push_back(
            {p.point, MeasurementValue(p.asFoundText.toStdU16String()).has_value(),
             MeasurementValue(p.asLeftText.toStdU16String()).has_value(),
             !p.appliedText || MeasurementValue(p.appliedText->toStdU16String()).has_value()});
    }
    inputs.withoutAdjustment = record.withoutAdjustment;
    inputs.asFoundConforming = Judged(record, &RecordPoint::asFoundError).value_or(Verdict{}).conforming;
    inputs.toleranceValid = record.tolerance.has_value();
    inputs.outputSpanPositive = record.loop.scales.y > record.loop.scales.x;
    inputs.technician = record.technician.toStdU16String();
    if (record.standard) {
        inputs.standard = ClosingStandard{record.standard->identifier.toStdU16String(),
                                          CivilDate(record.standard->dueDate)};
    }
    inputs.closingDate = CivilDate(closingDate);
    inputs.ambientTemperature = record.ambientTemperature.toStdU16String();
    inputs.humidity = record.humidity.toStdU16String();
    const std::u16string missing = MissingForClosing(inputs);
    if (!missing.empty()) {
        throw RecordsFault::Refused(QString::fromStdU16String(missing));
    }
}
} // namespace

ClosedRecord CloseRecord(RecordsDatabase& db, RecordKey& key) {
    const QSqlDatabase connection = db.Connection();
    WriteTransaction transaction(connection);
    const qint64 version = ClaimDraftVersion(connection, key, db.Now());
    const Record record = LoadRecord(connection, key.id);
    // To the second, as the file keeps it.
    const QDateTime now = FromIsoText(IsoText(db.Now()));
    RequireComplete(record, now.date());
    const Verdict asFound = *Judged(record, &RecordPoint::asFoundError);
    const Verdict asLeft = *Judged(record, &RecordPoint::asLeftError);
    if (record.withoutAdjustment) {
        // Stored as such: the as-left readings of a record left as found are its as-found ones.
        Sql(connection,
            QStringLiteral("UPDATE record_points SET as_left_text = as_found_text, as_left = as_found, "
                           "as_left_error = as_found_error WHERE record_id = :id"))
            .Bind(QStringLiteral(":id"), key.id)
            .Run();
    }
    Sql(connection, QStringLiteral("DELETE FROM record_points WHERE record_id = :id AND position IS NULL"))
        .Bind(QStringLiteral(":id"), key.id)
        .Run();
    ClosedRecord closed{NextReportNumber(connection, now.date().year()), now, {}};
    // Numbered, dated and judged while still a draft, so that the digest covers all of it as stored;
    // the standard's certificate is kept as it was on the day.
    const ReferenceStandard& standard = *record.standard;
    Sql(connection,
        QStringLiteral("UPDATE calibration_records SET report_number = :number, "
                       "closed_at = :closedAt, as_found_conforming = :foundConforming, "
                       "largest_as_found = :foundLargest, as_left_conforming = :leftConforming, "
                       "largest_as_left = :leftLargest, standard_identifier = :standard, "
                       "standard_designation = :designation, standard_certificate = :certificate, "
                       "standard_due_date = :due WHERE id = :id"))
        .Bind(QStringLiteral(":standard"), standard.identifier)
        .Bind(QStringLiteral(":designation"), standard.designation)
        .Bind(QStringLiteral(":certificate"), standard.certificate)
        .Bind(QStringLiteral(":due"), standard.dueDate.toString(Qt::ISODate))
        .Bind(QStringLiteral(":number"), closed.reportNumber)
        .Bind(QStringLiteral(":closedAt"), IsoText(now))
        .Bind(QStringLiteral(":foundConforming"), asFound.conforming)
        .Bind(QStringLiteral(":foundLargest"), asFound.largestError)
        .Bind(QStringLiteral(":leftConforming"), asLeft.conforming)
        .Bind(QStringLiteral(":leftLargest"), asLeft.largestError)
        .Bind(QStringLiteral(":id"), key.id)
        .Run();
    // The write lock taken above keeps any other closing from reading the same last digest.
    closed.digest = SealRecord(connection, key.id, LastDigest(connection));
    RefreshSummary(connection, record.instrumentId);
    transaction.Commit();
    key.version = version;
    return closed;
}

} // namespace mirelon
