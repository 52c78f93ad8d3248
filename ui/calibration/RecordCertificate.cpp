// SPDX-License-Identifier: MIT
#include "calibration/RecordCertificate.h"

#include "calibration/RecordOutputTexts.h"
#include "calibration/SheetPdf.h"
#include "calibration/SheetRecordTexts.h"
#include "database/IsoTime.h"

namespace mirelon {

SheetOutput RecordOutput(const Record& record, const std::optional<CheckErrors>& driftReference,
                         NumberSeparators separators) {
    CalibrationSheet sheet(record.loop.scales, separators);
    sheet.SetPoints(record.loop.points, record.loop.roundTrip);
    sheet.SetTransfer(record.loop.transfer);
    sheet.SetTag(record.loop.tag.toStdU16String());
    PutRecordTexts(sheet, record);
    sheet.SetDriftReference(driftReference, record.loop.inputUnit.toStdU16String(),
                            record.loop.outputUnit.toStdU16String());
    SheetOutput output = SheetOutputOf(sheet);
    AddRecordTexts(output, record);
    return output;
}

QByteArray RecordCertificate(const Record& record, const std::optional<CheckErrors>& driftReference,
                             NumberSeparators separators) {
    return SheetPdf(RecordOutput(record, driftReference, separators), IsoText(record.closedAt));
}

} // namespace mirelon
