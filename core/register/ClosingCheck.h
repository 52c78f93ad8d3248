// SPDX-License-Identifier: MIT
// What a check still lacks before it can be closed: every as-found reading, every as-left reading
// (unless the instrument was left as found), an applied input at every point, a tolerance to judge
// against and the technician's name; and "Sans réglage" only for an instrument found within tolerance.
#pragma once

#include "calibration/LoopCheck.h"

#include <string>
#include <vector>

namespace mirelon {

struct ClosingPoint {
    SetPoint point;
    // Whether each text is a number.
    bool asFound = false;
    bool asLeft = false;
    bool applied = true;
};

struct ClosingInputs {
    std::vector<ClosingPoint> points;
    bool withoutAdjustment = false;
    // False once the as-found readings are judged out of tolerance.
    bool asFoundConforming = true;
    bool toleranceValid = false;
    bool outputSpanPositive = true;
    std::u16string technician;
    // A sheet not yet saved in the register may still lack its instrument's tag.
    bool tagKnown = true;
};

// French sentences naming everything missing or wrong, or empty when the check can be closed.
std::u16string MissingForClosing(const ClosingInputs& inputs);

} // namespace mirelon
