// SPDX-License-Identifier: MIT
#include "outputs/RecordCertificate.h"

#include "database/IsoTime.h"
#include "outputs/RecordOutputTexts.h"
#include "outputs/SheetPdf.h"
#include "session/SheetRecordTexts.h"

namespace mirelon {

SheetOutput RecordOutput(const Record& record, const std::optional<CheckErrors>& driftReference,
                         NumberSeparators separators) {
    CalibrationSheet sheet(record.loop.scales, separators);
    sheet.SetPoints(record.loop.points, record.loop.roundTrip);
    sheet.SetTransfer(record.loop.transfer);
    sheet.SetTag(record.loop.tag.toStdU16String());
    PutRecordTexts(sheet, record);
    sheet.SetUnits(record.loop.inputUnit.toStdU16String(), record.loop.outputUnit.toStdU16String());
    sheet.SetDriftReference(driftReference);
    SheetOutput output = SheetOutputOf(sheet);
    AddRecordTexts(output, record);
    return output;
}

QByteArray RecordCertificate(const Record& record, const std::optional<CheckErrors>& driftReference,
                             NumberSeparators separators) {
    return SheetPdf(RecordOutput(record, driftReference, separators), IsoText(record.closedAt));
}

} // namespace mirelon
