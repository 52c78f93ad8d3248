// SPDX-License-Identifier: MIT
#include "outputs/RecordCertificate.h"

#include "database/IsoTime.h"
#include "outputs/RecordOutputTexts.h"
#include "outputs/SheetPdf.h"
#include "session/SheetRecordTexts.h"

namespace mirelon {

// Rebuilds a calibration sheet from a stored record, takes its output and turns that into a PDF.
// RecordOutput must fill the sheet completely before SheetOutputOf reads it; RecordCertificate
// then adds the laboratory and the issue date, which come from its caller and not from the record.
SheetOutput RecordOutput(const Record& record, const std::optional<CheckErrors>& driftReference,
                         NumberSeparators separators) {
    CalibrationSheet sheet(record.loop.scales, separators);
    sheet.SetPoints(record.loop.points, record.loop.roundTrip);
    sheet.SetTransfer(record.loop.transfer);
    sheet.SetTag(record.loop.tag.toStdU16String());
    PutRecordTexts(sheet, record);
    sheet.SetUnits(record.loop.inputUnit.toStdU16String(), record.loop.outputUnit.toStdU16String());
    PutRecordUncertainty(sheet, record);
    sheet.SetDriftReference(driftReference);
    SheetOutput output = SheetOutputOf(sheet);
    // Comes after SheetOutputOf, so that the record's own texts, such as the technician and the
    // units, replace what the sheet gave for them.
    AddRecordTexts(output, record);
    return output;
}

QByteArray RecordCertificate(const Record& record, const std::optional<CheckErrors>& driftReference,
                             NumberSeparators separators, const Laboratory& laboratory,
                             const QDateTime& issuedAt) {
    SheetOutput output = RecordOutput(record, driftReference, separators);
    AddIssueTexts(output, laboratory, issuedAt);
    return SheetPdf(output, IsoText(record.closedAt));
}

} // namespace mirelon
