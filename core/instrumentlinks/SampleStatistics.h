// SPDX-License-Identifier: MIT
// The readings taken at one point, reduced to the value kept and its spread.
#pragma once

#include <span>

namespace mirelon {

struct SampleStatistics {
    double mean = 0;
    // The experimental standard deviation (n − 1 in the denominator); 0 for a single reading.
    double standardDeviation = 0;
};

// At least one sample.
SampleStatistics Statistics(std::span<const double> samples);

} // namespace mirelon
