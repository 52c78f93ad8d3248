// SPDX-License-Identifier: MIT
// Records files found damaged during this run of the program, whoever found it: the inspection at
// open, the page check that follows it, or a statement that met a damaged page. A file noted here is
// refused every further use, so that nothing more is written into it.
#pragma once

#include "database/RecordsFault.h"

#include <QString>

namespace mirelon {

// "Registre indisponible : « <path> » est endommagé (<detail>)".
RecordsFault DamagedFault(const QString& path, const QString& detail);

// Safe from any thread.
void NoteDamage(const QString& path, const QString& detail);
// Throws the DamagedFault of a file noted damaged.
void RefuseIfDamaged(const QString& path);

} // namespace mirelon
