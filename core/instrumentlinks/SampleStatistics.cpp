// SPDX-License-Identifier: MIT
#include "instrumentlinks/SampleStatistics.h"

#include <cmath>

namespace mirelon {

SampleStatistics Statistics(std::span<const double> samples) {
    double sum = 0;
    for (double sample : samples) {
        sum += sample;
    }
    const double count = static_cast<double>(samples.size());
    SampleStatistics statistics{sum / count, 0};
    if (samples.size() < 2) {
        return statistics;
    }
    // Deviations from the mean, not the sum of squares, so that readings far from zero keep their spread.
    double squares = 0;
    for (double sample : samples) {
        const double deviation = sample - statistics.mean;
        squares += deviation * deviation;
    }
    statistics.standardDeviation = std::sqrt(squares / (count - 1));
    return statistics;
}

} // namespace mirelon
