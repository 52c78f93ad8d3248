// SPDX-License-Identifier: MIT
// A calibration table of the input scale: for each set point, the input, the result the form would
// compute for it and the final value, as tab-separated lines under a header row.
#pragma once

#include "conversion/ScaleSnapshot.h"
#include "conversion/SetPoints.h"

#include <string>

namespace mirelon {

// Five points: 0, 25, 50, 75, 100 %; eleven: every 10 %.
std::u16string ConversionTable(const ScaleSnapshot& snapshot, CheckPoints points,
                               const SnapshotFormat& format);

} // namespace mirelon
