// SPDX-License-Identifier: MIT
// Temperature to signal against the published values: the IEC 60751 resistance table and equation,
// the ITS-90 thermocouple tables near each range's ends and around the joins of the pieces.
#include "sensors/SensorConversion.h"
#include "sensors/ThermocoupleCoefficients.h"

#include "CaseName.h"
#include "sensors/ErrorMessage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace mirelon;

namespace {

struct PublishedSignal {
    const char* name;
    SensorType type;
    double celsius;
    double signal;
    double tolerance; // half the last published digit; 0 for an exact decimal
};

class PublishedSignalTest : public ::testing::TestWithParam<PublishedSignal> {};

TEST_P(PublishedSignalTest, MatchesThePublishedValue) {
    const PublishedSignal& c = GetParam();
    EXPECT_NEAR(SensorSignal(c.type, c.celsius), c.signal, c.tolerance);
}

constexpr double kOhmTable = 0.005;
constexpr double kMillivoltTable = 0.0005;

// The IEC 60751 table to the hundredth of an ohm.
INSTANTIATE_TEST_SUITE_P(
    Iec60751Table, PublishedSignalTest,
    ::testing::Values(PublishedSignal{"pt100Minus200", SensorType::Pt100, -200, 18.52, kOhmTable},
                      PublishedSignal{"pt100Minus100", SensorType::Pt100, -100, 60.26, kOhmTable},
                      PublishedSignal{"pt100Minus50", SensorType::Pt100, -50, 80.31, kOhmTable},
                      PublishedSignal{"pt100Zero", SensorType::Pt100, 0, 100.00, kOhmTable},
                      PublishedSignal{"pt100At100", SensorType::Pt100, 100, 138.51, kOhmTable},
                      PublishedSignal{"pt100At150", SensorType::Pt100, 150, 157.33, kOhmTable},
                      PublishedSignal{"pt100At200", SensorType::Pt100, 200, 175.86, kOhmTable},
                      PublishedSignal{"pt100At500", SensorType::Pt100, 500, 280.98, kOhmTable},
                      PublishedSignal{"pt100At850", SensorType::Pt100, 850, 390.48, kOhmTable}),
    CaseName());

// The equation's coefficients are decimals, so each value is a decimal too: formed at extended
// precision and rounded once, it is the double nearest that decimal, not a neighbour.
INSTANTIATE_TEST_SUITE_P(
    Iec60751EquationExactly, PublishedSignalTest,
    ::testing::Values(PublishedSignal{"pt100Minus200", SensorType::Pt100, -200, 18.52008, 0},
                      PublishedSignal{"pt100Minus100", SensorType::Pt100, -100, 60.25584, 0},
                      PublishedSignal{"pt100Minus50", SensorType::Pt100, -50, 80.306281875, 0},
                      PublishedSignal{"pt100Zero", SensorType::Pt100, 0, 100, 0},
                      PublishedSignal{"pt100At100", SensorType::Pt100, 100, 138.5055, 0},
                      PublishedSignal{"pt100At150", SensorType::Pt100, 150, 157.325125, 0},
                      PublishedSignal{"pt100At200", SensorType::Pt100, 200, 175.856, 0},
                      PublishedSignal{"pt100At500", SensorType::Pt100, 500, 280.9775, 0},
                      PublishedSignal{"pt100At850", SensorType::Pt100, 850, 390.481125, 0},
                      PublishedSignal{"pt1000Minus200", SensorType::Pt1000, -200, 185.2008, 0},
                      PublishedSignal{"pt1000Minus100", SensorType::Pt1000, -100, 602.5584, 0},
                      PublishedSignal{"pt1000Zero", SensorType::Pt1000, 0, 1000, 0},
                      PublishedSignal{"pt1000At100", SensorType::Pt1000, 100, 1385.055, 0},
                      PublishedSignal{"pt1000At500", SensorType::Pt1000, 500, 2809.775, 0},
                      PublishedSignal{"pt1000At850", SensorType::Pt1000, 850, 3904.81125, 0}),
    CaseName());

// The ITS-90 tables, in mV to the microvolt: each range's ends, the joins of its pieces (with the
// degree on either side of a join at 0 °C) and points between.
INSTANTIATE_TEST_SUITE_P(
    Its90Tables, PublishedSignalTest,
    ::testing::Values(PublishedSignal{"bZero", SensorType::B, 0, 0.000, kMillivoltTable},
                      PublishedSignal{"bAt100", SensorType::B, 100, 0.033, kMillivoltTable},
                      PublishedSignal{"bAt250", SensorType::B, 250, 0.291, kMillivoltTable},
                      PublishedSignal{"bAt350", SensorType::B, 350, 0.596, kMillivoltTable},
                      PublishedSignal{"bAt500", SensorType::B, 500, 1.242, kMillivoltTable},
                      PublishedSignal{"bAt600BelowJoin", SensorType::B, 600, 1.792, kMillivoltTable},
                      PublishedSignal{"bAt700AboveJoin", SensorType::B, 700, 2.431, kMillivoltTable},
                      PublishedSignal{"bAt800", SensorType::B, 800, 3.154, kMillivoltTable},
                      PublishedSignal{"bAt1000", SensorType::B, 1000, 4.834, kMillivoltTable},
                      PublishedSignal{"bAt1200", SensorType::B, 1200, 6.786, kMillivoltTable},
                      PublishedSignal{"bAt1500", SensorType::B, 1500, 10.099, kMillivoltTable},
                      PublishedSignal{"bAt1800", SensorType::B, 1800, 13.591, kMillivoltTable},
                      PublishedSignal{"bAt1820", SensorType::B, 1820, 13.820, kMillivoltTable},
                      PublishedSignal{"eMinus270", SensorType::E, -270, -9.835, kMillivoltTable},
                      PublishedSignal{"eMinus200", SensorType::E, -200, -8.825, kMillivoltTable},
                      PublishedSignal{"eMinus100", SensorType::E, -100, -5.237, kMillivoltTable},
                      PublishedSignal{"eMinus1", SensorType::E, -1, -0.059, kMillivoltTable},
                      PublishedSignal{"eAt1", SensorType::E, 1, 0.059, kMillivoltTable},
                      PublishedSignal{"eAt100", SensorType::E, 100, 6.319, kMillivoltTable},
                      PublishedSignal{"eAt350", SensorType::E, 350, 24.964, kMillivoltTable},
                      PublishedSignal{"eAt500", SensorType::E, 500, 37.005, kMillivoltTable},
                      PublishedSignal{"eAt1000", SensorType::E, 1000, 76.373, kMillivoltTable},
                      PublishedSignal{"jMinus210", SensorType::J, -210, -8.095, kMillivoltTable},
                      PublishedSignal{"jMinus200", SensorType::J, -200, -7.890, kMillivoltTable},
                      PublishedSignal{"jMinus100", SensorType::J, -100, -4.633, kMillivoltTable},
                      PublishedSignal{"jAt100", SensorType::J, 100, 5.269, kMillivoltTable},
                      PublishedSignal{"jAt200", SensorType::J, 200, 10.779, kMillivoltTable},
                      PublishedSignal{"jAt350", SensorType::J, 350, 19.090, kMillivoltTable},
                      PublishedSignal{"jAt500", SensorType::J, 500, 27.393, kMillivoltTable},
                      PublishedSignal{"jAt700", SensorType::J, 700, 39.132, kMillivoltTable},
                      PublishedSignal{"jAt760Join", SensorType::J, 760, 42.919, kMillivoltTable},
                      PublishedSignal{"jAt800", SensorType::J, 800, 45.494, kMillivoltTable},
                      PublishedSignal{"jAt1000", SensorType::J, 1000, 57.953, kMillivoltTable},
                      PublishedSignal{"jAt1200", SensorType::J, 1200, 69.553, kMillivoltTable},
                      PublishedSignal{"kMinus270", SensorType::K, -270, -6.458, kMillivoltTable},
                      PublishedSignal{"kMinus260", SensorType::K, -260, -6.441, kMillivoltTable},
                      PublishedSignal{"kMinus250", SensorType::K, -250, -6.404, kMillivoltTable},
                      PublishedSignal{"kMinus200", SensorType::K, -200, -5.891, kMillivoltTable},
                      PublishedSignal{"kMinus100", SensorType::K, -100, -3.554, kMillivoltTable},
                      PublishedSignal{"kMinus1", SensorType::K, -1, -0.039, kMillivoltTable},
                      PublishedSignal{"kAt1", SensorType::K, 1, 0.039, kMillivoltTable},
                      PublishedSignal{"kAt25", SensorType::K, 25, 1.000, kMillivoltTable},
                      PublishedSignal{"kAt100", SensorType::K, 100, 4.096, kMillivoltTable},
                      PublishedSignal{"kAt200", SensorType::K, 200, 8.138, kMillivoltTable},
                      PublishedSignal{"kAt300", SensorType::K, 300, 12.209, kMillivoltTable},
                      PublishedSignal{"kAt350", SensorType::K, 350, 14.293, kMillivoltTable},
                      PublishedSignal{"kAt400", SensorType::K, 400, 16.397, kMillivoltTable},
                      PublishedSignal{"kAt500", SensorType::K, 500, 20.644, kMillivoltTable},
                      PublishedSignal{"kAt600", SensorType::K, 600, 24.905, kMillivoltTable},
                      PublishedSignal{"kAt700", SensorType::K, 700, 29.129, kMillivoltTable},
                      PublishedSignal{"kAt800", SensorType::K, 800, 33.275, kMillivoltTable},
                      PublishedSignal{"kAt900", SensorType::K, 900, 37.326, kMillivoltTable},
                      PublishedSignal{"kAt1000", SensorType::K, 1000, 41.276, kMillivoltTable},
                      PublishedSignal{"kAt1100", SensorType::K, 1100, 45.119, kMillivoltTable},
                      PublishedSignal{"kAt1200", SensorType::K, 1200, 48.838, kMillivoltTable},
                      PublishedSignal{"kAt1300", SensorType::K, 1300, 52.410, kMillivoltTable},
                      PublishedSignal{"kAt1372", SensorType::K, 1372, 54.886, kMillivoltTable},
                      PublishedSignal{"nMinus270", SensorType::N, -270, -4.345, kMillivoltTable},
                      PublishedSignal{"nMinus200", SensorType::N, -200, -3.990, kMillivoltTable},
                      PublishedSignal{"nMinus100", SensorType::N, -100, -2.407, kMillivoltTable},
                      PublishedSignal{"nMinus1", SensorType::N, -1, -0.026, kMillivoltTable},
                      PublishedSignal{"nAt1", SensorType::N, 1, 0.026, kMillivoltTable},
                      PublishedSignal{"nAt100", SensorType::N, 100, 2.774, kMillivoltTable},
                      PublishedSignal{"nAt350", SensorType::N, 350, 11.136, kMillivoltTable},
                      PublishedSignal{"nAt500", SensorType::N, 500, 16.748, kMillivoltTable},
                      PublishedSignal{"nAt600", SensorType::N, 600, 20.613, kMillivoltTable},
                      PublishedSignal{"nAt1000", SensorType::N, 1000, 36.256, kMillivoltTable},
                      PublishedSignal{"nAt1300", SensorType::N, 1300, 47.513, kMillivoltTable},
                      PublishedSignal{"rMinus50", SensorType::R, -50, -0.226, kMillivoltTable},
                      PublishedSignal{"rAt100", SensorType::R, 100, 0.647, kMillivoltTable},
                      PublishedSignal{"rAt250", SensorType::R, 250, 1.923, kMillivoltTable},
                      PublishedSignal{"rAt350", SensorType::R, 350, 2.896, kMillivoltTable},
                      PublishedSignal{"rAt500", SensorType::R, 500, 4.471, kMillivoltTable},
                      PublishedSignal{"rAt1000", SensorType::R, 1000, 10.506, kMillivoltTable},
                      PublishedSignal{"rAt1064BelowJoin", SensorType::R, 1064, 11.361, kMillivoltTable},
                      PublishedSignal{"rAt1100", SensorType::R, 1100, 11.850, kMillivoltTable},
                      PublishedSignal{"rAt1200", SensorType::R, 1200, 13.228, kMillivoltTable},
                      PublishedSignal{"rAt1500", SensorType::R, 1500, 17.451, kMillivoltTable},
                      PublishedSignal{"rAt1600", SensorType::R, 1600, 18.849, kMillivoltTable},
                      PublishedSignal{"rAt1664Point5Join", SensorType::R, 1664.5, 19.739, kMillivoltTable},
                      PublishedSignal{"rAt1700", SensorType::R, 1700, 20.222, kMillivoltTable},
                      PublishedSignal{"rAt1768", SensorType::R, 1768, 21.101, kMillivoltTable},
                      PublishedSignal{"sMinus50", SensorType::S, -50, -0.236, kMillivoltTable},
                      PublishedSignal{"sAt100", SensorType::S, 100, 0.646, kMillivoltTable},
                      PublishedSignal{"sAt250", SensorType::S, 250, 1.874, kMillivoltTable},
                      PublishedSignal{"sAt350", SensorType::S, 350, 2.786, kMillivoltTable},
                      PublishedSignal{"sAt500", SensorType::S, 500, 4.233, kMillivoltTable},
                      PublishedSignal{"sAt1000", SensorType::S, 1000, 9.587, kMillivoltTable},
                      PublishedSignal{"sAt1064BelowJoin", SensorType::S, 1064, 10.332, kMillivoltTable},
                      PublishedSignal{"sAt1100", SensorType::S, 1100, 10.757, kMillivoltTable},
                      PublishedSignal{"sAt1500", SensorType::S, 1500, 15.582, kMillivoltTable},
                      PublishedSignal{"sAt1600", SensorType::S, 1600, 16.777, kMillivoltTable},
                      PublishedSignal{"sAt1664Point5Join", SensorType::S, 1664.5, 17.536, kMillivoltTable},
                      PublishedSignal{"sAt1700", SensorType::S, 1700, 17.947, kMillivoltTable},
                      PublishedSignal{"sAt1768", SensorType::S, 1768, 18.693, kMillivoltTable},
                      PublishedSignal{"tMinus270", SensorType::T, -270, -6.258, kMillivoltTable},
                      PublishedSignal{"tMinus260", SensorType::T, -260, -6.232, kMillivoltTable},
                      PublishedSignal{"tMinus200", SensorType::T, -200, -5.603, kMillivoltTable},
                      PublishedSignal{"tMinus100", SensorType::T, -100, -3.379, kMillivoltTable},
                      PublishedSignal{"tMinus50", SensorType::T, -50, -1.819, kMillivoltTable},
                      PublishedSignal{"tMinus1", SensorType::T, -1, -0.039, kMillivoltTable},
                      PublishedSignal{"tAt1", SensorType::T, 1, 0.039, kMillivoltTable},
                      PublishedSignal{"tAt100", SensorType::T, 100, 4.279, kMillivoltTable},
                      PublishedSignal{"tAt200", SensorType::T, 200, 9.288, kMillivoltTable},
                      PublishedSignal{"tAt300", SensorType::T, 300, 14.862, kMillivoltTable},
                      PublishedSignal{"tAt350", SensorType::T, 350, 17.819, kMillivoltTable},
                      PublishedSignal{"tAt400", SensorType::T, 400, 20.872, kMillivoltTable}),
    CaseName());

class ThermocoupleJoinTest : public ::testing::TestWithParam<SensorType> {};

// A slip in a high-order coefficient shows as a step where two pieces meet: the published pieces
// agree at their joins to a tenth of a nanovolt or so.
TEST_P(ThermocoupleJoinTest, PiecesMeetAtEachJoin) {
    const SensorType type = GetParam();
    const auto pieces = ThermocouplePieces(type);
    ASSERT_GE(pieces.size(), 2u);
    for (std::size_t i = 0; i + 1 < pieces.size(); ++i) {
        const double join = pieces[i].upTo;
        const double above = std::nextafter(join, std::numeric_limits<double>::infinity());
        EXPECT_NEAR(SensorSignal(type, above), SensorSignal(type, join), 1e-6) << "join at " << join;
    }
}

std::string TypeName(const ::testing::TestParamInfo<SensorType>& info) {
    return std::string(TraitsOf(info.param).key);
}

INSTANTIATE_TEST_SUITE_P(EveryThermocouple, ThermocoupleJoinTest,
                         ::testing::Values(SensorType::B, SensorType::E, SensorType::J, SensorType::K,
                                           SensorType::N, SensorType::R, SensorType::S, SensorType::T),
                         TypeName);

// With the reference junction away from 0 °C, the signal is the one at 0 °C less the reference
// junction's own: a type K at 100 °C with its reference at 25 °C gives 4.096 - 1.000 mV.
TEST(ColdJunctionSignalTest, SubtractsTheReferenceJunctionsSignal) {
    EXPECT_NEAR(SensorSignal(SensorType::K, 100, 25), 3.096, 2 * kMillivoltTable);
    EXPECT_EQ(SensorSignal(SensorType::K, 25, 25), 0.0);
    EXPECT_EQ(SensorSignal(SensorType::Pt100, 100, 25), 138.5055);
}

struct OutOfRange {
    const char* name;
    SensorType type;
    double celsius;
    double coldJunction;
    const char* message;
};

class SignalOutOfRangeTest : public ::testing::TestWithParam<OutOfRange> {};

TEST_P(SignalOutOfRangeTest, NamesTheRange) {
    const OutOfRange& c = GetParam();
    EXPECT_EQ(ErrorMessage([&c] { SensorSignal(c.type, c.celsius, c.coldJunction); }), c.message);
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(
    Cases, SignalOutOfRangeTest,
    ::testing::Values(OutOfRange{"pt100BelowRange", SensorType::Pt100, -200.001, 0,
                                 "température hors de la plage du Pt100 : de -200 à 850 °C"},
                      OutOfRange{"pt1000AboveRange", SensorType::Pt1000, 850.001, 0,
                                 "température hors de la plage du Pt1000 : de -200 à 850 °C"},
                      OutOfRange{"bBelowZero", SensorType::B, -0.5, 0,
                                 "température hors de la plage du thermocouple B : de 0 à 1820 °C"},
                      OutOfRange{"kAboveRange", SensorType::K, 1372.5, 0,
                                 "température hors de la plage du thermocouple K : de -270 à 1372 °C"},
                      OutOfRange{"sAboveRange", SensorType::S, 1768.2, 0,
                                 "température hors de la plage du thermocouple S : de -50 à 1768.1 °C"},
                      OutOfRange{"notANumber", SensorType::T, kNaN, 0,
                                 "température hors de la plage du thermocouple T : de -270 à 400 °C"},
                      OutOfRange{"coldJunctionOutOfRange", SensorType::J, 100, -250,
                                 "soudure froide hors de la plage du thermocouple J : de -210 à 1200 °C"}),
    CaseName());

} // namespace
