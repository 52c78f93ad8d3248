// SPDX-License-Identifier: MIT
// The committed values of the form's fields at one moment, and how they are written as text: what
// the copies of the conversion read instead of the live fields.
#pragma once

#include "conversion/Scales.h"
#include "number/NumberText.h"

namespace mirelon {

struct ScaleSnapshot {
    Scales scales;
    double v = 0.0;
    double r = 0.0;
    long double offset = 0.0L;
    double fin = 0.0;
};

// The fields' display format ("#0.####"), the offset's decimals and the locale's separators.
struct SnapshotFormat {
    DisplayFormat field;
    int offsetDecimals = 2;
    NumberSeparators separators;
};

} // namespace mirelon
