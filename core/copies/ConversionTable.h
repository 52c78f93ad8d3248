// SPDX-License-Identifier: MIT
// A calibration sheet of the input scale: for evenly spaced points from 0 to 100 % of it, the input,
// the result the form would compute for it and the final value, as tab-separated lines under a
// header row.
#pragma once

#include "conversion/ScaleSnapshot.h"

#include <string>

namespace mirelon {

// `intervals` 4 gives the 5 points 0, 25, 50, 75, 100 %; 10 gives every 10 %.
std::u16string ConversionTable(const ScaleSnapshot& scales, int intervals, const SnapshotFormat& format);

} // namespace mirelon
