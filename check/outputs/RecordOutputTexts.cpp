// SPDX-License-Identifier: MIT
#include "outputs/RecordOutputTexts.h"

#include "database/FrenchTime.h"

#include <QStringList>

namespace mirelon {

QString StandardText(const ReferenceStandard& standard) {
    QStringList named;
    for (const QString& part : {standard.identifier, standard.designation}) {
        if (!part.isEmpty()) {
            named << part;
        }
    }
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
}

} // namespace mirelon
