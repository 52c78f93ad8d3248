// SPDX-License-Identifier: MIT
#include "copies/ScalePresets.h"

#include <array>

namespace mirelon {

std::span<const ScalePreset> ScalePresets() {
    static constexpr std::array<ScalePreset, 11> presets{{
        {u"4 … 20 mA", 4, 20},
        {u"0 … 20 mA", 0, 20},
        {u"0 … 10 V", 0, 10},
        {u"1 … 5 V", 1, 5},
        {u"-10 … 10 V", -10, 10},
        {u"0 … 27648", 0, 27648},
        {u"-27648 … 27648", -27648, 27648},
        {u"0 … 32767", 0, 32767},
        {u"0 … 4095 (12 bits)", 0, 4095},
        {u"0 … 65535 (16 bits)", 0, 65535},
        {u"0 … 100 %", 0, 100},
    }};
    return presets;
}

BoundOrder WriteOrder(double currentMaximum, double newMaximum) {
    return newMaximum > currentMaximum ? BoundOrder::MaximumFirst : BoundOrder::MinimumFirst;
}

} // namespace mirelon
