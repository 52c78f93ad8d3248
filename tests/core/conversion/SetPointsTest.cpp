// SPDX-License-Identifier: MIT
#include "conversion/SetPoints.h"

#include <gtest/gtest.h>

using namespace mirelon;

namespace {

TEST(SetPointsTest, FivePointsAndTheirWayBack) {
    std::vector<double> percents;
    std::vector<bool> descending;
    for (const SetPoint& p : SetPoints(CheckPoints::Five, true)) {
        percents.push_back(p.percent);
        descending.push_back(p.descending);
    }
    EXPECT_EQ(percents, (std::vector<double>{0, 25, 50, 75, 100, 75, 50, 25, 0}));
    EXPECT_EQ(descending, (std::vector<bool>{false, false, false, false, false, true, true, true, true}));
}

TEST(SetPointsTest, ElevenPointsEveryTenPercent) {
    EXPECT_EQ(SetPoints(CheckPoints::Eleven, false).size(), 11u);
    EXPECT_EQ(SetPoints(CheckPoints::Eleven, false).back().percent, 100);
    const std::vector<SetPoint> roundTrip = SetPoints(CheckPoints::Eleven, true);
    ASSERT_EQ(roundTrip.size(), 21u);
    EXPECT_EQ(roundTrip[11].percent, 90);
    EXPECT_TRUE(roundTrip[11].descending);
}

} // namespace
