// SPDX-License-Identifier: MIT
// What a stored record adds to the sheet's output, which the sheet itself does not hold: the
// technician, the report number and digest once closed, the instrument's designation, location and
// units, the reference standard, the day's conditions and the procedure.
#pragma once

#include "calibration/SheetOutput.h"
#include "checks/Record.h"

namespace mirelon {

void AddRecordTexts(SheetOutput& output, const Record& record);

// "ET-04 Calibrateur de process, certificat C-2291, échéance 01/03/2027": the parts the register
// gives, in that order.
QString StandardText(const ReferenceStandard& standard);

} // namespace mirelon
