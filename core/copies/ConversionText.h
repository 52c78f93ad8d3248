// SPDX-License-Identifier: MIT
// The conversion as tab-separated label and value lines, which paste as two columns into a
// spreadsheet: both scales, value, result, offset, final value, and the scale's slope and intercept.
#pragma once

#include "conversion/ScaleSnapshot.h"

#include <string>

namespace mirelon {

// Output = slope * input + intercept, formed at extended precision and rounded once each.
struct ScaleLine {
    double slope = 0.0;
    double intercept = 0.0;
};
ScaleLine LineOf(const Scales& scales);

std::u16string ConversionText(const ScaleSnapshot& snapshot, const SnapshotFormat& format);

} // namespace mirelon
