// SPDX-License-Identifier: MIT
// The four scale bounds of the main window: what the copies, the recent scales and the loop check
// all read of a conversion.
#pragma once

namespace mirelon {

// The input scale A to B and the output scale X to Y.
struct Scales {
    double a = 0.0;
    double b = 0.0;
    double x = 0.0;
    double y = 0.0;
    bool operator==(const Scales&) const = default;
};

} // namespace mirelon
