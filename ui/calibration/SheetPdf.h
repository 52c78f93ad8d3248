// SPDX-License-Identifier: MIT
// The calibration record as one A4 PDF page: the title, the tag, the date, both scales, the
// tolerance, the table with its marks, the verdicts, and lines for the technician's name and
// signature.
#pragma once

#include "calibration/SheetOutput.h"

#include <QByteArray>
#include <QString>

namespace mirelon {

QByteArray SheetPdf(const SheetOutput& output, const QString& isoDateTime);

} // namespace mirelon
