// SPDX-License-Identifier: MIT
// The recent scale pairs in the user's settings file. Reading never fails: a missing, unreadable or
// corrupt entry is left out; where the file cannot be used, the pairs live for the session only.
#pragma once

#include "copies/RecentScales.h"

#include <QString>

#include <vector>

namespace mirelon {

std::vector<Scales> LoadRecentScales();
// Puts the pair at the front of the stored list.
void RecordRecentScales(const Scales& pair);

} // namespace mirelon
