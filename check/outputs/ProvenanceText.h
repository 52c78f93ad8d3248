// SPDX-License-Identifier: MIT
// What a captured reading says of where it came from, as its cell's tooltip tells it: the source's
// identity, the time, the samples and their spread.
#pragma once

#include "checks/ReadingProvenance.h"
#include "number/NumberText.h"

#include <QString>

namespace mirelon {

// "Acquis de Bancal,CX-2,SN4471,2.13 le 04/01/2027 10:30 (UTC+01:00), moyenne de 2 lectures,
// écart-type 0,0141"; one reading has no spread to tell.
QString ProvenanceText(const ReadingProvenance& provenance, NumberSeparators separators);

} // namespace mirelon
