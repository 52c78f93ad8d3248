// SPDX-License-Identifier: MIT
// The conversions the command line answers without a window: a linear or square-root scale, and a
// temperature sensor either way. The values come from the arguments or, when there are none, one a
// line from standard input; each result goes on its own line of standard output.
#pragma once

#include "sensors/SensorType.h"

#include <cstdio>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace mirelon {

struct ConversionRequest {
    enum class Kind { Scale, Sensor };
    Kind kind = Kind::Scale;
    double a = 0.0, b = 0.0, x = 0.0, y = 0.0;
    bool squareRoot = false;
    double cutoffPercent = 0.0;
    SensorType sensor = SensorType::Pt100;
    bool toSignal = true;
    double coldJunction = 0.0;
    struct Value {
        std::string_view text;
        std::size_t argument; // its place on the command line, the program's name being 0
    };
    std::vector<Value> values; // none: read standard input
    std::string usageError;    // what is wrong with the options, if anything
};

// Whether the arguments (the program's name left out) name a conversion option before any "--".
bool AsksForConversion(std::span<const std::string_view> arguments);

ConversionRequest ReadConversionRequest(std::span<const std::string_view> arguments);

// Converts every value of a request without a usage error: the results on the output file
// descriptor, one message a value that fails on `messages`. Gives the exit code: 0, or 1 when a
// value failed.
int RunConversion(const ConversionRequest& request, int inputFd, int outputFd, std::FILE* messages);

// The lines of the help that describe the conversions.
std::string_view ConversionHelp();

} // namespace mirelon
