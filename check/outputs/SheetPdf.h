// SPDX-License-Identifier: MIT
// The calibration record as an A4 PDF/A-1b file, every font embedded: a closed record's certificate
// ("Certificat d'étalonnage" and its report number), a draft's sheet ("Feuille d'étalonnage"). It
// names the instrument, its scales with their units, the transfer function and the tolerance, the
// standard and the day's conditions, the technician and the date, then the table with its marks, the
// verdicts, a round trip's hysteresis, a closed record's signatures (a draft's sheet has boxes to
// sign on paper), the digest, the record's trail as an annex when asked for, and "Fin du rapport".
// One page for any usual sheet; a longer one numbers its pages.
#pragma once

#include "calibration/SheetOutput.h"
#include "checks/RecordTrail.h"

#include <QByteArray>
#include <QString>

namespace mirelon {

// `isoDateTime` is a closed record's closing time, else the time of printing; it is printed in French
// with its offset from UTC ("14/03/2026 09:30 (UTC+01:00)"). A trail given is printed as the
// annex « Journal des modifications », one row for each entry.
QByteArray SheetPdf(const SheetOutput& output, const QString& isoDateTime,
                    const std::vector<TrailEntry>& trail = {});

// "Certificat d'étalonnage n° 2026-0001 — PT-101": the file's title, and the heading of each page
// of a record that takes several.
QString PdfTitle(const SheetOutput& output);

} // namespace mirelon
