// SPDX-License-Identifier: MIT
#include "instrumentlinks/SampleStatistics.h"

#include <gtest/gtest.h>

#include <vector>

using namespace mirelon;

namespace {

// Computes the mean and standard deviation of several sets of samples and compares them with
// values worked out by hand.
struct SamplesCase {
    std::vector<double> samples;
    double mean;
    double standardDeviation;
};

class SampleStatisticsTest : public ::testing::TestWithParam<SamplesCase> {};

// The squared deviations are divided by n - 1, not n. A single sample would then mean 0 / 0, so
// its deviation is defined as 0.
TEST_P(SampleStatisticsTest, MeanAndExperimentalStandardDeviation) {
    const SampleStatistics statistics = Statistics(GetParam().samples);
    // Sums of values such as 10.2 carry rounding errors, so an exact comparison would be too
    // strict.
    EXPECT_NEAR(statistics.mean, GetParam().mean, 1e-12);
    EXPECT_NEAR(statistics.standardDeviation, GetParam().standardDeviation, 1e-12);
}

// sqrt((0.04 + 0 + 0.04) / 2) = 0.2; sqrt(4 · 0.002² / 3) = 0.0023094010767585; readings near 1e9
// keep a spread of 1.
INSTANTIATE_TEST_SUITE_P(
    Samples, SampleStatisticsTest,
    ::testing::Values(SamplesCase{{5}, 5, 0}, SamplesCase{{10.0, 10.2, 10.4}, 10.2, 0.2},
                      SamplesCase{{12.048, 12.052, 12.048, 12.052}, 12.05, 0.0023094010767585},
                      SamplesCase{{1e9 + 1, 1e9 + 2, 1e9 + 3}, 1e9 + 2, 1}, SamplesCase{{-3, -3}, -3, 0}));

} // namespace
