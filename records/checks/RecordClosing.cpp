// SPDX-License-Identifier: MIT
#include "checks/RecordClosing.h"

#include "checkrules/ClosingCheck.h"
#include "checks/ClosingJournal.h"
#include "checks/DraftVersion.h"
#include "checks/ProvenanceColumns.h"
#include "checks/RecordChain.h"
#include "checks/RecordJudging.h"
#include "checks/RecordLoader.h"
#include "checks/RecordSignatures.h"
#include "checks/RecordTrail.h"
#include "checks/ReportNumbers.h"
#include "database/IsoTime.h"
#include "database/RecordsDatabase.h"
#include "database/RecordsFault.h"
#include "database/SigningConnection.h"
#include "database/Sql.h"
#include "instruments/IdentityColumns.h"
#include "instruments/InstrumentSummary.h"
#include "number/MeasurementText.h"
#include "standards/AccuracyColumns.h"

namespace mirelon {

namespace {
void RequireComplete(const Record& record, const RecordJudgement& judgement, QDate closingDate) {
    ClosingInputs inputs;
    for (const RecordPoint& p : record.points) {
        inputs.points.push_back(
            {p.point, MeasurementValue(p.asFoundText.toStdU16String()).has_value(),
             MeasurementValue(p.asLeftText.toStdU16String()).has_value(),
             !p.appliedText || MeasurementValue(p.appliedText->toStdU16String()).has_value()});
    }
    inputs.withoutAdjustment = record.withoutAdjustment;
    inputs.asFoundConforming =
        PhaseVerdict(record, &RecordPoint::asFoundError, judgement.asFound).value_or(Verdict{}).conforming;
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

QVariant DecisionValue(const std::optional<Decision>& decision) {
    return NullIfEmpty(decision ? QString::fromLatin1(DecisionKey(*decision)) : QString());
}

// Each stored point's uncertainty and decision, the positions as loaded.
void KeepJudgements(const QSqlDatabase& db, const Record& record, const RecordJudgement& judgement) {
    Sql update(db,
               QStringLiteral("UPDATE record_points SET as_found_expanded_uncertainty = :foundU, "
                              "as_found_expanded_uncertainty_percent_span = :foundPercent, "
                              "as_found_decision = :foundDecision, as_left_expanded_uncertainty = :leftU, "
                              "as_left_expanded_uncertainty_percent_span = :leftPercent, "
                              "as_left_decision = :leftDecision WHERE record_id = :id AND "
                              "set_point_percent = :percent AND descending = :descending"));
    for (std::size_t i = 0; i < record.points.size(); ++i) {
        const auto bind = [&update](const QString& side, const JudgedPoint& point) {
            const auto field = [&point](double PointUncertainty::*value) {
                return Nullable(point.uncertainty ? std::optional((*point.uncertainty).*value)
                                                  : std::nullopt);
            };
            update.Bind(QStringLiteral(":%1U").arg(side), field(&PointUncertainty::expanded))
                .Bind(QStringLiteral(":%1Percent").arg(side), field(&PointUncertainty::percentOfSpan))
                .Bind(QStringLiteral(":%1Decision").arg(side), DecisionValue(point.decision));
        };
        bind(QStringLiteral("found"), judgement.asFound.points[i]);
        bind(QStringLiteral("left"), judgement.asLeft.points[i]);
        update.Bind(QStringLiteral(":id"), record.key.id)
            .Bind(QStringLiteral(":percent"), record.points[i].point.percent)
            .Bind(QStringLiteral(":descending"), record.points[i].point.descending)
            .Run();
    }
}

// The closing's one transaction, on the connection that stands for whoever signs it.
ClosedRecord CloseOn(RecordsDatabase& db, const QSqlDatabase& connection, RecordKey& key) {
    WriteTransaction transaction(connection);
    const QDateTime now = db.WriteTime(connection);
    const qint64 version = ClaimDraftVersion(connection, key, now);
    const Record record = LoadRecord(connection, key.id);
    const RecordJudgement judgement = JudgeRecord(record);
    RequireComplete(record, judgement, now.date());
    const Verdict asFound = *PhaseVerdict(record, &RecordPoint::asFoundError, judgement.asFound);
    const Verdict asLeft = *PhaseVerdict(record, &RecordPoint::asLeftError, judgement.asLeft);
    if (record.withoutAdjustment) {
        // Stored as such: the as-left readings of a record left as found are its as-found ones.
        Sql(connection,
            QStringLiteral("UPDATE record_points SET as_left_text = as_found_text, as_left = as_found, "
                           "as_left_error = as_found_error, %1 WHERE record_id = :id")
                .arg(ProvenanceCopy(QStringLiteral("as_left_"), QStringLiteral("as_found_"))))
            .Bind(QStringLiteral(":id"), key.id)
            .Run();
    }
    Sql(connection, QStringLiteral("DELETE FROM record_points WHERE record_id = :id AND position IS NULL"))
        .Bind(QStringLiteral(":id"), key.id)
        .Run();
    KeepJudgements(connection, record, judgement);
    ClosedRecord closed{NextReportNumber(connection, now.date().year()), now, {}};
    // Numbered, dated and judged while still a draft, so that the digest covers all of it as stored;
    // the standard's certificate and accuracy and the instrument's identity are kept as they
    // were on the day.
    const ReferenceStandard& standard = *record.standard;
    Sql close(connection,
              QStringLiteral("UPDATE calibration_records SET report_number = :number, "
                             "closed_at = :closedAt, as_found_conforming = :foundConforming, "
                             "largest_as_found = :foundLargest, as_left_conforming = :leftConforming, "
                             "largest_as_left = :leftLargest, standard_identifier = :standard, "
                             "standard_designation = :designation, standard_certificate = :certificate, "
                             "standard_due_date = :due, standard_input_percent_of_value = :inPercent, "
                             "standard_input_constant = :inConstant, standard_input_unit = :inUnit, "
                             "standard_output_percent_of_value = :outPercent, "
                             "standard_output_constant = :outConstant, standard_output_unit = :outUnit, "
                             "standard_coverage_factor = :coverage, standard_traceability = :traceability, "
                             "customer = :customer, manufacturer = :manufacturer, model = :model, "
                             "serial_number = :serialNumber, decision_rule = :decisionRule WHERE id = :id"));
    BindAccuracy(close, standard);
    BindIdentity(close, record.identity);
    close.Bind(QStringLiteral(":standard"), standard.identifier)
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
    // The closing's entry is the last of the trail the digest covers.
    AppendToTrail(connection, key.id,
                  {trail_field::kStatus, {}, {}, QStringLiteral("draft"), QStringLiteral("closed"), {}}, now);
    // The write lock taken above keeps any other closing from reading the same last digest.
    closed.digest = SealRecord(connection, key.id, LastDigest(connection));
    RefreshSummary(connection, record.instrumentId);
    AddSignature(connection, key.id, SignatureMeaning::Performed, db.LocalSigner(), now);
    // Journaled while the closing can still be undone: a journal that cannot be written leaves the
    // record a draft. A commit failing after it leaves a line the chain's check reports as absent.
    if (!db.Journal().isEmpty()) {
        AppendToJournal(db.Journal(), {closed.reportNumber, closed.digest});
    }
    transaction.Commit();
    key.version = version;
    return closed;
}
} // namespace

ClosedRecord CloseRecord(RecordsDatabase& db, RecordKey& key, const QString& password) {
    ClosedRecord closed;
    WithSigningConnection(db, password,
                          [&](const QSqlDatabase& connection) { closed = CloseOn(db, connection, key); });
    return closed;
}

} // namespace mirelon
