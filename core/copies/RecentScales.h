// SPDX-License-Identifier: MIT
// The recent scale pairs: the last distinct input and output scales the user worked with, newest
// first, how each is captioned, and its text in the settings file.
#pragma once

#include "number/NumberText.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mirelon {

struct ScalePair {
    double a = 0.0; // input scale
    double b = 0.0;
    double x = 0.0; // output scale
    double y = 0.0;
    bool operator==(const ScalePair&) const = default;
};

inline constexpr std::size_t kRecentScaleCount = 8;

// The bounds as the fields show them, so that pairs that look the same are the same pair and a pair
// applied again types exactly what was shown.
ScalePair ShownPair(const ScalePair& pair, DisplayFormat format);

// `pair` moved or added to the front; the list stays distinct and at most kRecentScaleCount long.
std::vector<ScalePair> WithRecent(std::vector<ScalePair> recent, const ScalePair& pair);

// "4 … 20 → 0 … 100".
std::u16string PairCaption(const ScalePair& pair, DisplayFormat format, NumberSeparators separators);

// The settings text "4 20 0 100", whatever the locale. Reading refuses anything but four finite
// numbers that form two ascending scales.
std::string PairSetting(const ScalePair& pair);
std::optional<ScalePair> ReadPairSetting(std::string_view text);

} // namespace mirelon
