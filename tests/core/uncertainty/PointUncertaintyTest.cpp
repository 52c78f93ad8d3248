// SPDX-License-Identifier: MIT
// Each point's uncertainty budget against points worked out by hand.
#include "uncertainty/PointUncertainty.h"
#include "uncertainty/ShownUncertainty.h"

#include "CaseName.h"

#include <gtest/gtest.h>

using namespace mirelon;

namespace {

constexpr TransferFunction kLine{};
constexpr TransferFunction kRootCut{TransferKind::SquareRoot, 10.0};
constexpr TransferFunction kRoot{TransferKind::SquareRoot};
constexpr TransferFunction kPt100{TransferKind::Sensor, 0.0, SensorType::Pt100};
constexpr TransferFunction kTypeK{TransferKind::Sensor, 0.0, SensorType::K};
constexpr TransferFunction kTypeKAt20{TransferKind::Sensor, 0.0, SensorType::K, 20.0};

constexpr Scales kPressure{0, 10, 4, 20}; // bar to mA
constexpr Scales kFlow{0, 250, 4, 20};    // mbar to mA
constexpr Scales kPt100Scale{0, 100, 4, 20};
constexpr Scales kPt100Wide{0, 850, 4, 20};
constexpr Scales kTypeKScale{0, 500, 4, 20};

StandardFunction Function(double percent, double constant, std::u16string unit) {
    return {percent, constant, std::move(unit)};
}

struct InputCase {
    const char* name;
    Scales scales;
    TransferFunction transfer;
    double applied;
    double setValue; // what the standard sets: the input, or the signal of a sensor
    double uncertainty;
    double atOutput;
    double tolerance;
};

class InputAtOutputTest : public ::testing::TestWithParam<InputCase> {};

TEST_P(InputAtOutputTest, IsTheCentralDifferenceWithinTheStretchOfThePoint) {
    const InputCase& c = GetParam();
    const InputPropagation input(c.scales, c.transfer);
    const std::optional<double> setValue = input.SetValue(c.applied);
    ASSERT_TRUE(setValue);
    EXPECT_NEAR(*setValue, c.setValue, 1e-9);
    EXPECT_NEAR(input.AtOutput(c.applied, *setValue, c.uncertainty), c.atOutput, c.tolerance);
}

// Square root, 4 + 16 sqrt(v / 250); the 10 % cutoff releases the root at 250 * 0.1^2 = 2.5 mbar.
// Pt100, R(t) = 100 (1 + 3.9083e-3 t - 5.775e-7 t^2); type K from the ITS-90 reference function.
INSTANTIATE_TEST_SUITE_P(
    HandWorked, InputAtOutputTest,
    ::testing::Values(
        // 16 / 10 mA/bar * 0.001 bar, whatever the point, beyond the scale too.
        InputCase{"lineIsItsSlope", kPressure, kLine, 5, 5, 0.001, 0.0016, 1e-15},
        InputCase{"lineIsNeverClamped", kPressure, kLine, -3, -3, 0.5, 0.8, 1e-12},
        // (f(2.625) - f(2.575)) / 2 = (5.639512 - 5.623823) / 2
        InputCase{"rootAboveTheCutoff", kFlow, kRootCut, 2.6, 2.6, 0.025, 0.0078447360694, 1e-11},
        // 2.485 lies in the cutoff: (f(2.535) - f(2.5)) / 2 = (5.611161 - 5.6) / 2
        InputCase{"rootSideBelowTheCutoffTakesItsEnd", kFlow, kRootCut, 2.51, 2.51, 0.025, 0.0055805360111,
                  1e-11},
        // Kept right at the cutoff: (f(2.525) - f(2.5)) / 2 = (5.607980 - 5.6) / 2
        InputCase{"rootRightAtTheCutoff", kFlow, kRootCut, 2.5, 2.5, 0.025, 0.0039900496897, 1e-11},
        InputCase{"cutPointStaysOnItsFlatStretch", kFlow, kRootCut, 2.49, 2.49, 0.025, 0.0, 0.0},
        // Without a cutoff the side below A takes A: (f(0.025) - f(0)) / 2 = (4.16 - 4) / 2
        InputCase{"rootSideBelowTheInputMinimum", kFlow, kRoot, 0, 0, 0.025, 0.08, 1e-12},
        // R(50) = 119.397125 Ω, dR/dt = 0.385055 Ω/°C, u = 0.01596985625 Ω:
        // 0.01596985625 / 0.385055 * 0.16 mA/°C (the curve's bend is below 1e-12 mA here)
        InputCase{"pt100", kPt100Scale, kPt100, 50, 119.397125, 0.01596985625, 0.0066358753949, 1e-10},
        // R(850) = 390.481125 Ω, the range's top; the side above takes it, so half of one side:
        // (t(R) - t(R - 0.1)) / 2 * 16 / 850 = 0.3416 °C / 2 * 0.0188235 mA/°C
        InputCase{"pt100SideBeyondItsRangeTakesItsEnd", kPt100Wide, kPt100, 850, 390.481125, 0.1,
                  0.0032157763152, 1e-10},
        // E(250 °C) = 10.153369 mV, dE/dt = 0.040710 mV/°C (the table's 10.113 and 10.194 mV either
        // side), u = 0.0030076684 mV: 0.0030076684 / 0.040710 * 0.032 mA/°C
        InputCase{"typeK", kTypeKScale, kTypeK, 250, 10.153368757636803, 0.0030076684378818, 0.0023641992079,
                  1e-10}),
    CaseName());

struct PointCase {
    const char* name;
    Scales scales;
    TransferFunction transfer;
    InstrumentUnits units;
    StandardAccuracy standard;
    double applied;
    const char16_t* reading;
    double inputAtOutput;
    double output;
    double resolution;
    double expanded;
    double percentOfSpan;
    double shownPercent;
};

class PointUncertaintyTest : public ::testing::TestWithParam<PointCase> {};

TEST_P(PointUncertaintyTest, CombinesTheStandardTheResolutionAndTheTransfer) {
    const PointCase& c = GetParam();
    const UncertaintyBudget budget(c.scales, c.transfer, c.units, c.standard);
    ASSERT_EQ(budget.Basis(), UncertaintyBasis::Worked);
    const std::optional<double> input = budget.InputAtOutput(c.applied);
    ASSERT_TRUE(input);
    const std::optional<PointUncertainty> point = budget.Point(*input, c.reading);
    ASSERT_TRUE(point);
    EXPECT_NEAR(point->inputAtOutput, c.inputAtOutput, 1e-10);
    EXPECT_NEAR(point->output, c.output, 1e-15);
    EXPECT_NEAR(point->resolution, c.resolution, 1e-12);
    EXPECT_NEAR(point->expanded, c.expanded, 1e-10);
    EXPECT_NEAR(point->percentOfSpan, c.percentOfSpan, 1e-9);
    EXPECT_EQ(ShownUncertaintyPercent(point->percentOfSpan), c.shownPercent);
}

INSTANTIATE_TEST_SUITE_P(
    HandWorked, PointUncertaintyTest,
    ::testing::Values(
        // 0-10 bar to 4-20 mA, 50 % (5 bar), reading "12.004":
        // u_in = (0.02 % * 5 + 0.001) / 2 = 0.001 bar, carried at 1.6 mA/bar: 0.0016 mA;
        // u_out = (0.01 % * 12.004 + 0.0015) / 2 = 0.0013502 mA; u_res = 0.001 / (2 sqrt 3) = 0.000288675 mA;
        // u_c^2 = 2.56e-6 + 1.82304e-6 + 0.0833333e-6 = 4.4663734e-6, u_c = 0.00211338 mA;
        // U = 0.00422676 mA, U% = 100 * 0.00422676 / 16 = 0.0264172, shown 0.027.
        PointCase{"workedExample",
                  kPressure,
                  kLine,
                  {u"bar", u"mA"},
                  {Function(0.02, 0.001, u"bar"), Function(0.01, 0.0015, u"mA"), 2.0},
                  5,
                  u"12.004",
                  0.0016,
                  0.0013502,
                  0.00028867513459,
                  0.0042267592188,
                  0.026417245117,
                  0.027},
        // Comma as the decimal separator, and the output side alone: u_out = 0.0013502 mA,
        // u_res = 0.000288675 mA, U = 2 sqrt(1.82304e-6 + 0.0833333e-6) = 0.00276143 mA, 0.0172589 %.
        PointCase{"outputSideAlone",
                  kPressure,
                  kLine,
                  {u"bar", u"mA"},
                  {std::nullopt, Function(0.01, 0.0015, u"mA"), 2.0},
                  5,
                  u"12,004",
                  0.0,
                  0.0013502,
                  0.00028867513459,
                  0.0027614296104,
                  0.017258935065,
                  0.018},
        // 10 % cutoff, 2.51 mbar, input 0.05 mbar at k = 2 (0.025 mbar), reading "5.61":
        // u_in,out = 0.00558054 mA (above), u_res = 0.01 / (2 sqrt 3) = 0.00288675 mA;
        // U = 2 sqrt(0.00558054^2 + 0.00288675^2) = 0.0125659 mA, U% = 0.0785371, shown 0.079.
        PointCase{"squareRootNearItsCutoff",
                  kFlow,
                  kRootCut,
                  {u"mbar", u"mA"},
                  {Function(0, 0.05, u"mbar"), std::nullopt, 2.0},
                  2.51,
                  u"5.61",
                  0.0055805360111,
                  0.0,
                  0.0028867513459,
                  0.012565940554,
                  0.078537128466,
                  0.079},
        // 50 °C, R = 119.397125 Ω, input (0.01 % * 119.397125 + 0.02) / 2 = 0.01596986 Ω, output
        // 0.002 mA at k = 2, reading "12.01": u_in,out = 0.00663588 mA, u_out = 0.001 mA,
        // u_res = 0.00288675 mA; U = 2 sqrt(4.40348e-5 + 1e-6 + 8.33333e-6) = 0.0146107 mA, 0.0913169 %.
        PointCase{"pt100",
                  kPt100Scale,
                  kPt100,
                  {u"°C", u"mA"},
                  {Function(0.01, 0.02, u"Ω"), Function(0, 0.002, u"mA"), 2.0},
                  50,
                  u"12.01",
                  0.0066358753949,
                  0.001,
                  0.0028867513459,
                  0.01461070506,
                  0.091316906627,
                  0.092},
        // 250 °C, E = 10.153369 mV, input (0.01 % * 10.153369 + 0.005) / 2 = 0.00300767 mV,
        // output 0.01 % + 0.0015 mA, reading "12.000": u_in,out = 0.00236420 mA,
        // u_out = (0.0012 + 0.0015) / 2 = 0.00135 mA, u_res = 0.000288675 mA;
        // U = 2 sqrt(5.58945e-6 + 1.8225e-6 + 0.0833333e-6) = 0.0054755 mA, 0.0342219 %.
        PointCase{"typeK",
                  kTypeKScale,
                  kTypeK,
                  {u"°C", u"mA"},
                  {Function(0.01, 0.005, u"mV"), Function(0.01, 0.0015, u"mA"), 2.0},
                  250,
                  u"12.000",
                  0.0023641992079,
                  0.00135,
                  0.00028867513459,
                  0.0054754985994,
                  0.034221866246,
                  0.035},
        // The same with the reference junction at 20 °C, E(20 °C) = 0.798 mV: the standard injects
        // 10.153369 - 0.798120 = 9.355249 mV, so u_in = (0.01 % * 9.355249 + 0.005) / 2 = 0.00296776 mV,
        // carried 0.00296776 / 0.040710 * 0.032 = 0.00233283 mA; u_out and u_res as above;
        // U = 2 sqrt(5.44210e-6 + 1.8225e-6 + 0.0833333e-6) = 0.0054214 mA, 0.0338838 %.
        PointCase{"typeKWithItsReferenceJunction",
                  kTypeKScale,
                  kTypeKAt20,
                  {u"°C", u"mA"},
                  {Function(0.01, 0.005, u"mV"), Function(0.01, 0.0015, u"mA"), 2.0},
                  250,
                  u"12.000",
                  0.0023328308240,
                  0.00135,
                  0.00028867513459,
                  0.0054214142017,
                  0.033883838761,
                  0.034}),
    CaseName());

struct BasisCase {
    const char* name;
    TransferFunction transfer;
    std::optional<StandardAccuracy> standard;
    UncertaintyBasis basis;
    const char16_t* note;
};

class UncertaintyBasisTest : public ::testing::TestWithParam<BasisCase> {};

TEST_P(UncertaintyBasisTest, WorksOutPointsOnlyOnMatchingUnits) {
    const BasisCase& c = GetParam();
    const UncertaintyBudget budget(kPt100Scale, c.transfer, {u"°C", u"V"}, c.standard);
    EXPECT_EQ(budget.Basis(), c.basis);
    EXPECT_EQ(budget.Note(), c.note);
    EXPECT_EQ(budget.InputAtOutput(50).has_value(), c.basis == UncertaintyBasis::Worked);
    EXPECT_EQ(budget.Point(0.001, u"12.01").has_value(), c.basis == UncertaintyBasis::Worked);
}

INSTANTIATE_TEST_SUITE_P(
    Units, UncertaintyBasisTest,
    ::testing::Values(
        BasisCase{"matching", kLine, StandardAccuracy{Function(0, 0.1, u"°C"), Function(0, 0.01, u"V"), 2.0},
                  UncertaintyBasis::Worked, u""},
        BasisCase{
            "outputInAnotherUnit", kLine,
            StandardAccuracy{Function(0, 0.1, u"°C"), Function(0, 0.01, u"mA"), 2.0},
            UncertaintyBasis::UnitMismatch,
            u"incertitude non calculée : unité de l'étalon (mA) différente de celle de l'instrument (V)"},
        // A sensor input's standard sets ohms, not degrees.
        BasisCase{
            "sensorInputInDegrees", kPt100, StandardAccuracy{Function(0, 0.1, u"°C"), std::nullopt, 2.0},
            UncertaintyBasis::UnitMismatch,
            u"incertitude non calculée : unité de l'étalon (°C) différente de celle de l'instrument (Ω)"},
        BasisCase{"noStandard", kLine, std::nullopt, UncertaintyBasis::NoStandard, u""},
        BasisCase{"neitherFunction", kLine, StandardAccuracy{}, UncertaintyBasis::NotSpecified, u""}),
    CaseName());

TEST(PointUncertaintyTest, NoneWhereThePointCannotBeWorkedOut) {
    const StandardAccuracy standard{Function(0.01, 0.02, u"Ω"), Function(0, 0.002, u"mA"), 2.0};
    const UncertaintyBudget sensor(kPt100Scale, kPt100, {u"°C", u"mA"}, standard);
    EXPECT_FALSE(sensor.InputAtOutput(900)) << "beyond the Pt100's range";
    EXPECT_FALSE(sensor.Point(0.001, u"12 mA"));
    EXPECT_FALSE(sensor.Point(0.001, u""));
    const UncertaintyBudget flat({0, 100, 4, 4}, kLine, {u"Ω", u"mA"}, standard);
    EXPECT_FALSE(flat.Point(0.001, u"4")) << "no output span";
    const UncertaintyBudget huge({0, 1, -1e308, 1e308}, kLine, {u"Ω", u"mA"}, standard);
    EXPECT_FALSE(huge.Point(0.001, u"4")) << "a span beyond the doubles";
    const UncertaintyBudget wholeValue({0, 1, 0, 1}, kLine, {u"Ω", u"mA"},
                                       StandardAccuracy{std::nullopt, Function(100, 0, u"mA"), 2.0});
    EXPECT_FALSE(wholeValue.Point(0, u"1.5e308")) << "U% beyond the doubles";
}

} // namespace
