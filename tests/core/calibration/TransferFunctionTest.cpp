// SPDX-License-Identifier: MIT
#include "calibration/TransferFunction.h"
#include "calibration/LoopCheck.h"

#include "CaseName.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace mirelon;

namespace {

// A differential-pressure flow transmitter, 0 to 250 mbar in, 4 to 20 mA out.
constexpr Scales kFlow{0, 250, 4, 20};
constexpr TransferFunction kSquareRoot{TransferKind::SquareRoot};
constexpr TransferFunction kSquareRootCut{TransferKind::SquareRoot, 10.0};

struct ExpectedCase {
    const char* name;
    TransferFunction transfer;
    double applied;
    double expected;
};

class TransferExpectedTest : public ::testing::TestWithParam<ExpectedCase> {};

// The comparison allows the last few bits to differ, since the square root makes expected values
// that are not exact decimals. An applied value below the scale must give the minimum output of 4,
// as no root exists there.
TEST_P(TransferExpectedTest, FollowsTheInstrumentsFunction) {
    const ExpectedCase& c = GetParam();
    EXPECT_DOUBLE_EQ(ExpectedOutput(kFlow, c.applied, c.transfer), c.expected);
}

// Worked by hand: 4 + 16 * sqrt(v / 250).
INSTANTIATE_TEST_SUITE_P(
    Flow, TransferExpectedTest,
    ::testing::Values(ExpectedCase{"linearHalf", {}, 125, 12},
                      ExpectedCase{"sensorInputIsLinearInTemperature", {TransferKind::Sensor}, 125, 12},
                      ExpectedCase{"squareRootEmpty", kSquareRoot, 0, 4},
                      ExpectedCase{"squareRootQuarterGivesHalf", kSquareRoot, 62.5, 12},
                      ExpectedCase{"squareRootHalf", kSquareRoot, 125, 15.313708498984761},
                      ExpectedCase{"squareRootFull", kSquareRoot, 250, 20},
                      ExpectedCase{"squareRootBelowTheScale", kSquareRoot, -5, 4},
                      ExpectedCase{"cutBelowTenPercentOfFlow", kSquareRootCut, 2.4, 4},
                      ExpectedCase{"keptJustAboveTheCut", kSquareRootCut, 2.6, 4 + 16 * 0.1019803902718557}),
    CaseName());

// A tolerance of 0 demands the exact double, which the platinum cases at 0 and 100 degrees meet.
struct SignalCase {
    const char* name;
    TransferFunction transfer;
    double celsius;
    double signal;    // from the published tables
    double tolerance; // half the tables' last digit
};

class SignalToInjectTest : public ::testing::TestWithParam<SignalCase> {};

TEST_P(SignalToInjectTest, IsTheSensorsSignalAtTheSetPoint) {
    const SignalCase& c = GetParam();
    const std::optional<double> signal = SignalToInject(c.transfer, c.celsius);
    // Ends the test on an empty result, before the next line reads the value.
    ASSERT_TRUE(signal);
    EXPECT_NEAR(*signal, c.signal, c.tolerance);
}

// The fourth number of the transfer function is the cold junction temperature. At 25 degrees the
// junction already accounts for 1.000 mV, so 4.096 - 1.000 = 3.096 mV is left to inject. That case
// has the wider tolerance because two rounded table values go into it.
INSTANTIATE_TEST_SUITE_P(
    Tables, SignalToInjectTest,
    ::testing::Values(
        SignalCase{"pt100AtZero", {TransferKind::Sensor, 0, SensorType::Pt100}, 0, 100.0, 0},
        SignalCase{"pt100At100", {TransferKind::Sensor, 0, SensorType::Pt100}, 100, 138.5055, 0},
        SignalCase{"pt1000AtMinus50", {TransferKind::Sensor, 0, SensorType::Pt1000}, -50, 803.06, 0.005},
        SignalCase{"typeKAt100", {TransferKind::Sensor, 0, SensorType::K}, 100, 4.096, 0.0005},
        SignalCase{
            "typeKAt100ColdJunction25", {TransferKind::Sensor, 0, SensorType::K, 25}, 100, 3.096, 0.001},
        SignalCase{"typeJAt200", {TransferKind::Sensor, 0, SensorType::J}, 200, 10.779, 0.0005}),
    CaseName());

// The two outcomes differ on purpose: a function without a sensor gives an empty result, while a
// temperature outside the sensor's range, such as 900 degrees for a Pt100, throws.
TEST(SignalToInject, NoneOffASensorAndAnErrorOutOfItsRange) {
    EXPECT_FALSE(SignalToInject({}, 100));
    EXPECT_FALSE(SignalToInject(kSquareRoot, 100));
    EXPECT_ANY_THROW(SignalToInject({TransferKind::Sensor, 0, SensorType::Pt100}, 900));
}

TEST(TransferKey, EveryFunctionReadsBackFromItsKey) {
    // The square root joins the list without a cutoff, because a key does not carry one and the
    // cut variant would not read back equal from a default function.
    std::vector<TransferFunction> all{{}, kSquareRoot};
    for (SensorType sensor : kSensorTypes) {
        all.push_back({TransferKind::Sensor, 0, sensor});
    }
    for (const TransferFunction& transfer : all) {
        // The first argument supplies whatever the key leaves out. An unknown key gives an empty
        // optional, which never equals a function, so a failed lookup fails here too.
        EXPECT_EQ(WithTransferKey({}, TransferKey(transfer)), transfer) << TransferKey(transfer);
    }
    EXPECT_EQ(TransferKey({}), "linear");
    EXPECT_EQ(TransferKey({TransferKind::Sensor, 0, SensorType::K}), "k");
    EXPECT_FALSE(WithTransferKey({}, "cubic"));
    // The cutoff of the function passed in survives the change of key.
    EXPECT_EQ(WithTransferKey(kSquareRootCut, "square_root")->cutoffPercent, 10.0);
}

// Thermocouples get a word before their letter, while platinum sensors show their bare type.
TEST(TransferName, AsTheWindowsShowIt) {
    EXPECT_EQ(TransferName({}), u"Linéaire");
    EXPECT_EQ(TransferName(kSquareRoot), u"Racine carrée");
    EXPECT_EQ(TransferName({TransferKind::Sensor, 0, SensorType::Pt1000}), u"Pt1000");
    EXPECT_EQ(TransferName({TransferKind::Sensor, 0, SensorType::K}), u"thermocouple K");
}

} // namespace
