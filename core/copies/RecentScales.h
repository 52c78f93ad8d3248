// SPDX-License-Identifier: MIT
// The recent scale pairs: the last distinct input and output scales the user worked with, newest
// first, how each is captioned, and its text in the settings file.
#pragma once

#include "conversion/Scales.h"
#include "number/NumberText.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mirelon {

inline constexpr std::size_t kRecentScaleCount = 8;

// The bounds as the fields show them, so that pairs that look the same are the same pair and a pair
// applied again types exactly what was shown.
Scales ShownPair(const Scales& pair, DisplayFormat format);

// `pair` moved or added to the front; the list stays distinct and at most kRecentScaleCount long.
std::vector<Scales> WithRecent(std::vector<Scales> recent, const Scales& pair);

// "4 … 20 → 0 … 100".
std::u16string PairCaption(const Scales& pair, DisplayFormat format, NumberSeparators separators);

// The settings text "4 20 0 100", whatever the locale. Reading refuses anything but four finite
// numbers that form two ascending scales.
std::string PairSetting(const Scales& pair);
std::optional<Scales> ReadPairSetting(std::string_view text);

} // namespace mirelon
