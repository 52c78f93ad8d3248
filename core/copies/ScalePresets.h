// SPDX-License-Identifier: MIT
// The common scales of analog signals and converter counts that the window menu offers, and the
// order in which a new scale's two bounds are written so that neither is clamped by the other's
// limit.
#pragma once

#include <span>
#include <string_view>

namespace mirelon {

struct ScalePreset {
    std::u16string_view caption;
    double minimum;
    double maximum;
};

std::span<const ScalePreset> ScalePresets();

// A new maximum above the current one goes first, else the new minimum: every limit a write moves
// then lies outside the new pair.
enum class BoundOrder { MaximumFirst, MinimumFirst };
BoundOrder WriteOrder(double currentMaximum, double newMaximum);

} // namespace mirelon
