// SPDX-License-Identifier: MIT
// Every expanded uncertainty of a 21-point round trip, both phases, with U% as shown and each
// phase's TUR: what the sheet works out again when a reading is typed. One run a transfer function.
#include "calibration/CalibrationSheet.h"
#include "calibration/LoopCheck.h"
#include "conversion/SetPoints.h"
#include "number/NumberText.h"
#include "uncertainty/PointUncertainty.h"
#include "uncertainty/ShownUncertainty.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

using namespace mirelon;

namespace {

constexpr double kTolerance = 0.25;
constexpr DisplayFormat kThreeDecimals{3, 3};

struct Row {
    double applied;
    std::u16string reading;
};

// The input scale a transfer function is checked over: a sensor's range (type B from 250 °C, where
// its inverse starts), else 0 to 10.
Scales ScalesFor(const TransferFunction& transfer) {
    if (transfer.kind != TransferKind::Sensor) {
        return {0, 10, 4, 20};
    }
    const SensorTraits& traits = TraitsOf(transfer.sensor);
    return {transfer.sensor == SensorType::B ? 250.0 : traits.lowest, traits.highest, 4, 20};
}

void RoundTrip(benchmark::State& state, TransferFunction transfer) {
    const Scales scales = ScalesFor(transfer);
    const std::u16string inputUnit = transfer.kind == TransferKind::Sensor ? u"°C" : u"bar";
    std::u16string signalUnit = inputUnit;
    if (transfer.kind == TransferKind::Sensor) {
        signalUnit = IsThermocouple(transfer.sensor) ? u"mV" : u"Ω";
    }
    const StandardAccuracy standard{StandardFunction{0.02, 0.001, signalUnit},
                                    StandardFunction{0.01, 0.0015, u"mA"}, 2.0};
    std::vector<Row> rows;
    for (const SetPoint& point : SetPoints(CheckPoints::Eleven, true)) {
        const double applied = SetPointInput(scales, point.percent);
        rows.push_back({applied, FormatNumber(ExpectedOutput(scales, applied, transfer) + 0.004,
                                              kThreeDecimals, {u'.', u','})});
    }
    std::vector<double> inputs(rows.size());
    std::vector<double> shownPercents(rows.size());
    for (auto _ : state) {
        const UncertaintyBudget budget(scales, transfer, {inputUnit, u"mA"}, standard);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            inputs[i] = *budget.InputAtOutput(rows[i].applied);
        }
        for (int phase = 0; phase < 2; ++phase) {
            for (std::size_t i = 0; i < rows.size(); ++i) {
                const std::optional<PointUncertainty> point = budget.Point(inputs[i], rows[i].reading);
                shownPercents[i] = ShownUncertaintyPercent(point->percentOfSpan);
            }
            benchmark::DoNotOptimize(TestUncertaintyRatio(kTolerance, shownPercents));
        }
    }
}

// One reading typed into a 21-point round trip's sheet, then its row and both phases' verdicts and
// ratios read as the window shows them after each keystroke: with a specified standard, only that
// row's U is worked out again. "TypeReading/0" has no standard, as a sheet had before U; the two
// runs compare.
void TypeReading(benchmark::State& state) {
    CalibrationSheet sheet({0, 10, 4, 20}, {u'.', u','});
    sheet.SetPoints(CheckPoints::Eleven, true);
    sheet.SetUnits(u"bar", u"mA");
    if (state.range(0) != 0) {
        sheet.SetUncertainty(StandardAccuracy{StandardFunction{0.02, 0.001, u"bar"},
                                              StandardFunction{0.01, 0.0015, u"mA"}, 2.0},
                             DecisionRule::NonBinary);
    }
    for (std::size_t row = 0; row < sheet.RowCount(); ++row) {
        sheet.SetCellText(row, SheetColumn::ReadingBefore, u"12.004");
    }
    const std::vector<SheetColumn> columns = sheet.Columns();
    std::size_t row = 0;
    for (auto _ : state) {
        sheet.SetCellText(row, SheetColumn::ReadingBefore, row % 2 == 0 ? u"12.005" : u"12.004");
        for (const SheetColumn column : columns) {
            benchmark::DoNotOptimize(sheet.Cell(row, column));
        }
        benchmark::DoNotOptimize(sheet.PhaseVerdict(Phase::Before));
        benchmark::DoNotOptimize(sheet.PhaseRatio(Phase::Before));
        row = (row + 1) % sheet.RowCount();
    }
}
BENCHMARK(TypeReading)->Arg(0)->Arg(1);

// "RoundTripUncertainty/linear", "RoundTripUncertainty/square_root", "RoundTripUncertainty/k".
const bool kRegistered = [] {
    std::vector<TransferFunction> transfers{{}, {TransferKind::SquareRoot, 10.0}};
    for (const SensorType type : kSensorTypes) {
        transfers.push_back({TransferKind::Sensor, 0.0, type});
    }
    for (const TransferFunction& transfer : transfers) {
        benchmark::RegisterBenchmark(("RoundTripUncertainty/" + TransferKey(transfer)).c_str(), RoundTrip,
                                     transfer);
    }
    return true;
}();

} // namespace

BENCHMARK_MAIN();
