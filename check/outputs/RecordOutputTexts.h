// SPDX-License-Identifier: MIT
// What a stored record adds to the sheet's output, which the sheet itself does not hold: the
// technician, the report number and digest once closed, the instrument's designation, location and
// units, the reference standard and its traceability, the day's conditions and the procedure, the
// customer, make, model and serial number, and which readings were captured and from what.
#pragma once

#include "calibration/SheetOutput.h"
#include "checks/Record.h"
#include "laboratory/LaboratoryRegister.h"

namespace mirelon {

void AddRecordTexts(SheetOutput& output, const Record& record);
// The laboratory a certificate is issued by, and the French date and time of this copy's issue.
void AddIssueTexts(SheetOutput& output, const Laboratory& laboratory, const QDateTime& issuedAt);

// The sheet's U and decisions from the record's standard and its instrument's rule.
void PutRecordUncertainty(CalibrationSheet& sheet, const Record& record);

// "ET-04 Calibrateur de process, certificat C-2291, échéance 01/03/2027": the parts the register
// gives, in that order.
QString StandardText(const ReferenceStandard& standard);

} // namespace mirelon
