// SPDX-License-Identifier: MIT
// A closed record's signatures as the windows and every paper say them, one line each: its meaning,
// the signer's name and the time with its offset from UTC, a file's marked as local so that nobody
// takes it for a signature given with a password; then, while nobody has approved the record, a
// line that says so.
#pragma once

#include "checks/RecordSignatures.h"

#include <QStringList>

#include <vector>

namespace mirelon {

// « Réalisé par : dupont, le 14/03/2026 09:30 (UTC+01:00) », « … — signature locale (sans
// authentification) », « Approuvé par : pas encore approuvé ».
QStringList SignatureLines(const std::vector<Signature>& signatures);

} // namespace mirelon
