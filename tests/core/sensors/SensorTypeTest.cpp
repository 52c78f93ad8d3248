// SPDX-License-Identifier: MIT
// Sensors found by the key typed on the command line, in any case.
#include "sensors/SensorType.h"

#include "CaseName.h"

#include <gtest/gtest.h>

using namespace mirelon;

namespace {

struct KeyCase {
    const char* name;
    const char* key;
    std::optional<SensorType> expected;
};

class SensorKeyTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(SensorKeyTest, FindsTheSensor) {
    const KeyCase& c = GetParam();
    EXPECT_EQ(SensorTypeFromKey(c.key), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, SensorKeyTest,
                         ::testing::Values(KeyCase{"pt100", "pt100", SensorType::Pt100},
                                           KeyCase{"pt1000MixedCase", "Pt1000", SensorType::Pt1000},
                                           KeyCase{"upperCaseLetter", "K", SensorType::K},
                                           KeyCase{"lowerCaseLetter", "t", SensorType::T},
                                           KeyCase{"prefixOfAKey", "pt10", std::nullopt},
                                           KeyCase{"longerThanAKey", "kk", std::nullopt},
                                           KeyCase{"unknownLetter", "x", std::nullopt},
                                           KeyCase{"empty", "", std::nullopt}),
                         CaseName());

} // namespace
