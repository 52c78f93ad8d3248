// SPDX-License-Identifier: MIT
// A stored record printed without a window: its sheet rebuilt from the record as the calibration
// sheet shows it, then its output with the record's texts, then the PDF.
#pragma once

#include "calibration/SheetOutput.h"
#include "checkrules/Drift.h"
#include "checks/Record.h"
#include "laboratory/LaboratoryRegister.h"

#include <QByteArray>

#include <optional>

namespace mirelon {

// `driftReference` is the previous check's, as RecordHistory gives it.
SheetOutput RecordOutput(const Record& record, const std::optional<CheckErrors>& driftReference,
                         NumberSeparators separators);

// Dated with the record's closing time, issued by `laboratory` at `issuedAt`.
QByteArray RecordCertificate(const Record& record, const std::optional<CheckErrors>& driftReference,
                             NumberSeparators separators, const Laboratory& laboratory,
                             const QDateTime& issuedAt);

} // namespace mirelon
