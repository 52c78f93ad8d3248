// SPDX-License-Identifier: MIT
// Signal to temperature: the exact inverse of each sensor's curve across its whole range, the
// reference junction, type B's lower end and the signals out of range.
#include "sensors/SensorConversion.h"

#include "CaseName.h"
#include "sensors/ErrorMessage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

using namespace mirelon;

namespace {

struct RoundTrip {
    const char* name;
    SensorType type;
    double lowest; // °C, the range's start but for type B, whose inverse starts at 250 °C
    double coldJunction;
};

class SensorRoundTripTest : public ::testing::TestWithParam<RoundTrip> {};

TEST_P(SensorRoundTripTest, GivesBackTheTemperatureAcrossTheWholeRange) {
    const RoundTrip& c = GetParam();
    const double highest = TraitsOf(c.type).highest;
    constexpr int kSteps = 5000;
    for (int i = 0; i <= kSteps; ++i) {
        const double celsius = i == kSteps ? highest : c.lowest + (highest - c.lowest) * i / kSteps;
        const double signal = SensorSignal(c.type, celsius, c.coldJunction);
        EXPECT_NEAR(SensorCelsius(c.type, signal, c.coldJunction), celsius, 1e-6)
            << "at " << celsius << " °C";
    }
}

// The range a window shows beside the signal: both ends convert, the next double beyond either does
// not, and the top is the forward conversion's signal at the top of the range.
TEST_P(SensorRoundTripTest, SignalRangeHoldsExactlyTheSignalsThatConvert) {
    const RoundTrip& c = GetParam();
    const SignalRange range = SensorSignalRange(c.type, c.coldJunction);
    EXPECT_EQ(range.highest, SensorSignal(c.type, TraitsOf(c.type).highest, c.coldJunction));
    for (const auto& [end, beyond] :
         {std::pair{range.lowest, -INFINITY}, std::pair{range.highest, INFINITY}}) {
        EXPECT_NO_THROW(SensorCelsius(c.type, end, c.coldJunction)) << end;
        EXPECT_THROW(SensorCelsius(c.type, std::nextafter(end, beyond), c.coldJunction), Exception) << end;
    }
}

INSTANTIATE_TEST_SUITE_P(
    EverySensor, SensorRoundTripTest,
    ::testing::Values(RoundTrip{"pt100", SensorType::Pt100, -200, 0},
                      RoundTrip{"pt1000", SensorType::Pt1000, -200, 0}, RoundTrip{"b", SensorType::B, 250, 0},
                      RoundTrip{"e", SensorType::E, -270, 0}, RoundTrip{"j", SensorType::J, -210, 0},
                      RoundTrip{"k", SensorType::K, -270, 0}, RoundTrip{"n", SensorType::N, -270, 0},
                      RoundTrip{"r", SensorType::R, -50, 0}, RoundTrip{"s", SensorType::S, -50, 0},
                      RoundTrip{"t", SensorType::T, -270, 0},
                      RoundTrip{"kColdJunctionAt25", SensorType::K, -270, 25},
                      RoundTrip{"bColdJunctionAt25", SensorType::B, 250, 25},
                      RoundTrip{"tColdJunctionBelowZero", SensorType::T, -270, -40}),
    CaseName());

// A type K reading of 4.096 mV with the reference junction at 25 °C: 4.096 + 1.000 mV lies
// between the table's 5.084 mV at 124 °C and 5.124 mV at 125 °C.
TEST(ColdJunctionCelsiusTest, InvertsTheSignalPlusTheReferenceJunctions) {
    const double celsius = SensorCelsius(SensorType::K, 4.096, 25);
    EXPECT_NEAR(celsius, 124.31, 0.01);
    EXPECT_NEAR(SensorSignal(SensorType::K, celsius, 25), 4.096, 1e-9);
}

// The lowest signal type B inverts lies a little below 250 °C, whose signal is 0.2913 mV.
TEST(TypeBLowerEndTest, InvertsFromItsLowestSignal) {
    const double celsius = SensorCelsius(SensorType::B, 0.291);
    EXPECT_NEAR(celsius, 250, 0.5);
    EXPECT_NEAR(SensorSignal(SensorType::B, celsius), 0.291, 1e-12);
}

struct KnownRoot {
    const char* name;
    SensorType type;
    double signal;
    double celsius;
};

class KnownRootTest : public ::testing::TestWithParam<KnownRoot> {};

// Where the root is a round number, the result is that number itself, not a neighbour of it.
TEST_P(KnownRootTest, GivesTheRoundNumber) {
    const KnownRoot& c = GetParam();
    const double celsius = SensorCelsius(c.type, c.signal);
    EXPECT_EQ(celsius, c.celsius);
    EXPECT_EQ(std::signbit(celsius), std::signbit(c.celsius));
}

INSTANTIATE_TEST_SUITE_P(Cases, KnownRootTest,
                         ::testing::Values(KnownRoot{"pt100At100", SensorType::Pt100, 138.5055, 100},
                                           KnownRoot{"pt100AtZero", SensorType::Pt100, 100, 0},
                                           KnownRoot{"pt1000Minus200", SensorType::Pt1000, 185.2008, -200},
                                           KnownRoot{"kZero", SensorType::K, 0, 0},
                                           KnownRoot{"tZero", SensorType::T, 0, 0}),
                         CaseName());

struct SignalOutOfRange {
    const char* name;
    SensorType type;
    double signal;
    double coldJunction;
    const char* message;
};

class CelsiusOutOfRangeTest : public ::testing::TestWithParam<SignalOutOfRange> {};

TEST_P(CelsiusOutOfRangeTest, NamesTheRange) {
    const SignalOutOfRange& c = GetParam();
    EXPECT_EQ(ErrorMessage([&c] { SensorCelsius(c.type, c.signal, c.coldJunction); }), c.message);
}

constexpr const char* kTypeBTwoTemperatures =
    "le thermocouple B ne s'inverse qu'à partir de 0.291 mV (250 °C), soudure froide comprise : en "
    "dessous, un même signal répond à deux températures";

INSTANTIATE_TEST_SUITE_P(
    Cases, CelsiusOutOfRangeTest,
    ::testing::Values(
        SignalOutOfRange{"pt100BelowRange", SensorType::Pt100, 18.5, 0,
                         "signal hors de la plage du Pt100 : de 18.5201 à 390.4811 Ω"},
        SignalOutOfRange{"pt1000AboveRange", SensorType::Pt1000, 4000, 0,
                         "signal hors de la plage du Pt1000 : de 185.2008 à 3904.8112 Ω"},
        SignalOutOfRange{"kAboveRange", SensorType::K, 55, 0,
                         "signal hors de la plage du thermocouple K : de -6.4577 à 54.8863 mV"},
        SignalOutOfRange{
            "kShiftedByTheColdJunction", SensorType::K, 54, 25,
            "signal hors de la plage du thermocouple K : de -7.4579 à 53.8861 mV (soudure froide "
            "à 25 °C)"},
        SignalOutOfRange{"rBelowRange", SensorType::R, -0.3, 0,
                         "signal hors de la plage du thermocouple R : de -0.2264 à 21.1027 mV"},
        SignalOutOfRange{"bAboveRange", SensorType::B, 14, 0,
                         "signal hors de la plage du thermocouple B : de 0.291 à 13.8202 mV"},
        SignalOutOfRange{"bWhereTwoTemperaturesMeet", SensorType::B, 0.2909, 0, kTypeBTwoTemperatures},
        SignalOutOfRange{"bAtZero", SensorType::B, 0, 0, kTypeBTwoTemperatures},
        SignalOutOfRange{"bBelowWithItsColdJunction", SensorType::B, 0.292, 20, kTypeBTwoTemperatures},
        SignalOutOfRange{"coldJunctionOutOfRange", SensorType::K, 1, 1400,
                         "soudure froide hors de la plage du thermocouple K : de -270 à 1372 °C"}),
    CaseName());

} // namespace
