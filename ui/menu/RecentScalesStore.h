// SPDX-License-Identifier: MIT
// The recent scale pairs in the user's settings (an INI file in the standard configuration
// location). Reading never fails: a missing, unreadable or corrupt entry is left out.
#pragma once

#include "copies/RecentScales.h"

#include <vector>

namespace mirelon {

std::vector<Scales> LoadRecentScales();
// Puts the pair at the front of the stored list.
void RecordRecentScales(const Scales& pair);

} // namespace mirelon
