// SPDX-License-Identifier: MIT
#include "checkrules/Drift.h"

#include "CaseName.h"

#include <gtest/gtest.h>

using namespace mirelon;

namespace {

using Errors = std::vector<std::optional<double>>;

constexpr Scales kMilliampToBar{4, 20, 0, 250};

// Builds a check on five points, or nine for a round trip. The defaults describe one and the same
// loop, so a case changes only the scales, unit or points it wants to differ.
CheckErrors Check(const Errors& errors, bool roundTrip = false, Scales scales = kMilliampToBar,
                  std::u16string outputUnit = u"bar") {
    CheckErrors check{scales, u"mA", std::move(outputUnit), {}};
    const std::vector<SetPoint> points = SetPoints(CheckPoints::Five, roundTrip);
    for (std::size_t i = 0; i < points.size(); ++i) {
        // Points beyond the end of the list get no error, so Check({std::nullopt, 0.3}) still has
        // five points with the last three blank.
        check.points.push_back({points[i], i < errors.size() ? errors[i] : std::nullopt});
    }
    return check;
}

const Errors kAsFound{0.12, -0.2, 0.4, 0, 0.6};
// Parentheses make five empty entries; braces would make a list holding the single error 5.
const Errors kBlank(5);

struct DriftCase {
    const char* name;
    std::optional<CheckErrors> previousAsLeft;
    Errors drift;
};

class DriftTest : public ::testing::TestWithParam<DriftCase> {};

TEST_P(DriftTest, AsFoundMinusPreviousAsLeftAsShown) {
    // The doubles are compared exactly, so Drift has to return values rounded as shown and not the
    // raw difference.
    EXPECT_EQ(Drift(Check(kAsFound), GetParam().previousAsLeft), GetParam().drift);
}

// In the first case 0.12 - 0.04 gives 0.08 and -0.2 - 0.04 gives -0.24, point by point. One
// missing earlier error blanks its own point only, while other scales, another unit or other set
// points blank the whole result, which keeps its five entries.
INSTANTIATE_TEST_SUITE_P(
    Previous, DriftTest,
    ::testing::Values(
        DriftCase{"sameLoop", Check({0.04, 0.04, -0.04, -0.1, 0.08}), {0.08, -0.24, 0.44, 0.1, 0.52}},
        DriftCase{"noEarlierRecord", std::nullopt, kBlank},
        DriftCase{"pointMissingBefore", Check({0.04, std::nullopt, 0, 0, 0}), {0.08, {}, 0.4, 0, 0.6}},
        DriftCase{"otherScales", Check({0, 0, 0, 0, 0}, false, {4, 20, 0, 160}), kBlank},
        DriftCase{"otherOutputUnit", Check({0, 0, 0, 0, 0}, false, kMilliampToBar, u"kPa"), kBlank},
        DriftCase{"otherSetPoints", Check({0, 0, 0, 0, 0, 0, 0, 0, 0}, true), kBlank}),
    CaseName());

TEST(DriftTest, PointMissingNowIsBlank) {
    // In binary floating point 0.3 - 0.1 is slightly below 0.2, so this passes only with rounding.
    EXPECT_EQ(Drift(Check({std::nullopt, 0.3}), Check({0.1, 0.1})), (Errors{{}, 0.2, {}, {}, {}}));
}

struct LargestCase {
    const char* name;
    Errors drifts;
    std::optional<double> largest;
};

class LargestDriftTest : public ::testing::TestWithParam<LargestCase> {};

TEST_P(LargestDriftTest, KeepsItsSign) {
    // Size is judged without the sign, but the sign is returned: -0.24 wins over 0.1. Of two equal
    // sizes the first one is kept.
    EXPECT_EQ(LargestDrift(GetParam().drifts), GetParam().largest);
}

INSTANTIATE_TEST_SUITE_P(Drifts, LargestDriftTest,
                         ::testing::Values(LargestCase{"negativeLargest", {0.08, -0.24, 0.1}, -0.24},
                                           LargestCase{"skipsBlanks", {{}, 0.05, {}}, 0.05},
                                           LargestCase{"allBlank", kBlank, std::nullopt},
                                           LargestCase{"firstOfEqualMagnitudes", {0.2, -0.2}, 0.2}),
                         CaseName());

} // namespace
