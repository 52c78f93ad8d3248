// SPDX-License-Identifier: MIT
// The ends of a sensor's range as every text shows them: the window beside its fields, and the
// message of a value out of range.
#pragma once

namespace mirelon {

// A thousandth of a degree, finer than any calibrator sets a temperature; the inverse is exact to
// far below it, so every digit shown is true.
inline constexpr int kCelsiusDecimals = 3;
// A tenth of a milliohm or a tenth of a microvolt: IEC 60751's exact values (138.5055 Ω) show in
// full, and the published thermocouple tables (to the microvolt) gain one digit, finer than any
// calibrator sources.
inline constexpr int kSignalDecimals = 4;

// The nearest number of `decimals` places, moved one place inward when it lies beyond `value`, so
// that each end shown converts: `upward` for a lowest end, which may only rise.
double RoundedInward(double value, int decimals, bool upward);

} // namespace mirelon
