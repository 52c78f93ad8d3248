// SPDX-License-Identifier: MIT
#include "outputs/RecordOutputTexts.h"

#include "database/FrenchTime.h"
#include "outputs/CapturedReadings.h"

#include <QStringList>

namespace mirelon {

// Carries a stored record's texts into the output that a certificate is made from. AddRecordTexts
// fills in the record's part, with StandardText for the reference standard and
// CapturedReadingLines for the captured readings, and AddIssueTexts the laboratory and issue date.
// PutRecordUncertainty works on the sheet instead, so it has to run before the output is taken
// from that sheet.
QString StandardText(const ReferenceStandard& standard) {
    QStringList named;
    for (const QString& part : {standard.identifier, standard.designation}) {
        if (!part.isEmpty()) {
            named << part;
        }
    }
    // Identifier and designation are joined by a space, the other parts by commas, and an empty
    // part goes with its label: identifier P4 and certificate C12 alone give "P4, certificat C12".
    QStringList parts;
    if (!named.isEmpty()) {
        parts << named.join(QLatin1Char(' '));
    }
    if (!standard.certificate.isEmpty()) {
        parts << QStringLiteral("certificat ") + standard.certificate;
    }
    if (standard.dueDate.isValid()) {
        parts << QStringLiteral("échéance ") + FrenchDate(standard.dueDate);
    }
    return parts.join(QStringLiteral(", "));
}

void AddRecordTexts(SheetOutput& output, const Record& record) {
    // Decides what a draft may show: its report number and digest are left empty even if the
    // record holds some.
    const bool closed = record.status == RecordStatus::Closed;
    // As the sheet's field gives it.
    output.technician = record.technician.trimmed().toStdU16String();
    output.reportNumber = closed ? record.reportNumber.toStdU16String() : std::u16string();
    output.digest = closed ? record.digest.left(kShownDigestDigits).toStdU16String() : std::u16string();
    output.corrects = record.correctsReportNumber.toStdU16String();
    output.correctionReason = record.correctionReason.toStdU16String();
    output.description = record.loop.description.toStdU16String();
    output.location = record.loop.location.toStdU16String();
    output.inputUnit = record.loop.inputUnit.toStdU16String();
    output.outputUnit = record.loop.outputUnit.toStdU16String();
    if (record.standard) {
        output.standard = StandardText(*record.standard).toStdU16String();
    } else {
        // A closed record says it was closed without one; a draft may still be given one.
        output.standard = closed ? std::u16string(kNoStandard) : std::u16string();
    }
    output.ambientTemperature = record.ambientTemperature.toStdU16String();
    output.humidity = record.humidity.toStdU16String();
    output.procedure = record.procedure.toStdU16String();
    // Cleared when there is no standard, so that no traceability stands without the standard it
    // belongs to.
    output.traceability = record.standard ? record.standard->traceability.toStdU16String() : std::u16string();
    output.customer = record.identity.customer.toStdU16String();
    output.manufacturer = record.identity.manufacturer.toStdU16String();
    output.model = record.identity.model.toStdU16String();
    output.serialNumber = record.identity.serialNumber.toStdU16String();
    output.capturedReadings = CapturedReadingLines(record);
}

void AddIssueTexts(SheetOutput& output, const Laboratory& laboratory, const QDateTime& issuedAt) {
    output.laboratoryName = laboratory.name.toStdU16String();
    output.laboratoryAddress = laboratory.address.toStdU16String();
    output.issueDate = FrenchDateTime(issuedAt).toStdU16String();
}

void PutRecordUncertainty(CalibrationSheet& sheet, const Record& record) {
    // Without a standard the accuracy is passed as absent, which is not the same as zero; the
    // record's rule is passed either way.
    sheet.SetUncertainty(record.standard ? std::optional(record.standard->accuracy) : std::nullopt,
                         record.identity.rule);
}

} // namespace mirelon
