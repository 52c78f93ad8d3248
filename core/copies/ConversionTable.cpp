// SPDX-License-Identifier: MIT
#include "copies/ConversionTable.h"

#include "conversion/ScaleMath.h"

namespace mirelon {

namespace {
using Extended = long double;

// A + p/100 * (B - A), formed as p * (B - A) / 100 so that 0 % and 100 % give the bounds exactly.
double InputAt(int percent, double a, double b) {
    return static_cast<double>(Extended{a} +
                               Extended{static_cast<Extended>(percent)} * (Extended{b} - a) / 100);
}

std::u16string PercentText(int percent) {
    std::u16string text;
    for (const char c : std::to_string(percent)) {
        text.push_back(static_cast<char16_t>(c));
    }
    return text;
}
} // namespace

std::u16string ConversionTable(const ScaleSnapshot& scales, int intervals, const SnapshotFormat& format) {
    const auto field = [&](double value) { return FormatNumber(value, format.field, format.separators); };
    std::u16string table = u"%\tEntrée\tSortie\tValeur finale\n";
    for (int step = 0; step <= intervals; ++step) {
        const int percent = step * 100 / intervals;
        const double input = InputAt(percent, scales.a, scales.b);
        const double output = ForwardConversion(scales.a, scales.b, scales.x, scales.y, input);
        table += PercentText(percent) + u'\t' + field(input) + u'\t' + field(output) + u'\t' +
                 field(FinalValue(scales.offset, output)) + u'\n';
    }
    return table;
}

} // namespace mirelon
