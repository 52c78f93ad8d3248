// SPDX-License-Identifier: MIT
#include "copies/ConversionTable.h"

#include "conversion/ScaleMath.h"

namespace mirelon {

namespace {
constexpr DisplayFormat kWholePercent{0, 0};
} // namespace

std::u16string ConversionTable(const ScaleSnapshot& snapshot, CheckPoints points,
                               const SnapshotFormat& format) {
    const auto field = [&](double value) { return FormatNumber(value, format.field, format.separators); };
    const Scales& s = snapshot.scales;
    std::u16string table = u"%\tEntrée\tSortie\tValeur finale\n";
    for (const SetPoint& point : SetPoints(points, false)) {
        const double input = SetPointInput(s, point.percent);
        const double output = ForwardConversion(s.a, s.b, s.x, s.y, input);
        table += FormatNumber(point.percent, kWholePercent, format.separators) + u'\t' + field(input) +
                 u'\t' + field(output) + u'\t' + field(FinalValue(snapshot.offset, output)) + u'\n';
    }
    return table;
}

} // namespace mirelon
