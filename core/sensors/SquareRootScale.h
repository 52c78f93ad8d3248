// SPDX-License-Identifier: MIT
// The square-root scale of a differential-pressure flow transmitter: the output follows the square
// root of the input's fraction of its scale.
#pragma once

namespace mirelon {

// X + (Y - X) * sqrt((v - A) / (B - A)), formed at extended precision and rounded once. An input
// below A gives X. With a low-flow cutoff of `cutoffPercent` (0 to 100) % of the output span, an
// output below the cutoff gives X; one exactly at it is kept. 0 when the input scale does not rise
// (B <= A), as the linear conversion gives.
double SquareRootConversion(double a, double b, double x, double y, double v, double cutoffPercent = 0.0);

} // namespace mirelon
