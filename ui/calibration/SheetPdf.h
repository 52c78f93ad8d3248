// SPDX-License-Identifier: MIT
// The calibration record on A4 PDF pages (one for any usual sheet): the title, the tag, the date, the
// technician and a closed record's report number, both scales, the tolerance, the table with its
// marks, the verdicts, and lines for the signature and, when nobody is named, the technician's name.
#pragma once

#include "calibration/SheetOutput.h"

#include <QByteArray>
#include <QString>

namespace mirelon {

QByteArray SheetPdf(const SheetOutput& output, const QString& isoDateTime);

} // namespace mirelon
