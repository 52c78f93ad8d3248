// SPDX-License-Identifier: MIT
#include "copies/ScalePresets.h"
#include "number/NumberText.h"

#include <gtest/gtest.h>

using namespace mirelon;

namespace {

constexpr DisplayFormat kFieldFormat{};

TEST(ScalePresetsTest, CaptionsNameTheirBounds) {
    ASSERT_EQ(ScalePresets().size(), 11u);
    for (const ScalePreset& preset : ScalePresets()) {
        const std::u16string bounds = FormatNumber(preset.minimum, kFieldFormat, {}) + u" … " +
                                      FormatNumber(preset.maximum, kFieldFormat, {});
        EXPECT_EQ(preset.caption.substr(0, bounds.size()), bounds);
        EXPECT_LT(preset.minimum, preset.maximum);
    }
}

TEST(ScalePresetsTest, RaisedMaximumIsWrittenFirst) {
    EXPECT_EQ(WriteOrder(100, 27648), BoundOrder::MaximumFirst);
    EXPECT_EQ(WriteOrder(100, 100), BoundOrder::MinimumFirst);
    EXPECT_EQ(WriteOrder(27648, 20), BoundOrder::MinimumFirst);
}

} // namespace
