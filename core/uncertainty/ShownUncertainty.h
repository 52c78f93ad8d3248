// SPDX-License-Identifier: MIT
// The expanded uncertainty and the test uncertainty ratio as the sheet and the certificate show
// them, rounded so as never to flatter the check.
#pragma once

#include "number/NumberText.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace mirelon {

// U% with two significant digits, rounded up: 0.0231 gives 0.024, and 0.024 stays 0.024.
double ShownUncertaintyPercent(double percentOfSpan);

// T / (largest U% as shown), T the tolerance in % of span, to one decimal, half-way away from zero;
// it is judged as shown. None without a point or with a zero U%.
std::optional<double> TestUncertaintyRatio(double tolerance, std::span<const double> shownPercents);

// "4.3:1", with the separator given.
std::u16string RatioText(double ratio, NumberSeparators separators);

inline constexpr double kLowestSoundRatio = 4.0;
inline constexpr std::u16string_view kLowRatioNote = u"TUR inférieur à 4:1";
bool IsLowRatio(double ratio);

} // namespace mirelon
