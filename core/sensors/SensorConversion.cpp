// SPDX-License-Identifier: MIT
#include "sensors/SensorConversion.h"

#include "number/Exception.h"
#include "number/RoundTripText.h"
#include "sensors/SensorCurve.h"
#include "sensors/SensorInverse.h"
#include "sensors/ShownRange.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace mirelon {

namespace {

using Extended = long double;

// Type B dips below zero near 21 °C and is back at zero near 42 °C, so a small signal has two
// temperatures. Its published inverse starts at 0.291 mV (250 °C); the search starts at 100 °C,
// where the curve already rises and lies below that signal.
constexpr double kTypeBLowestSignal = 0.291;
constexpr double kTypeBSearchStart = 100.0;
// The inverse is given on a grid of 1e-9 °C, so that the noise of the iteration stays out of the
// digits: 0 mV reads 0 °C, not -1e-30 °C.
constexpr Extended kStepsPerDegree = 1e9L;

[[noreturn]] void ThrowOutOfRange(std::string_view what, const SensorTraits& traits, double lowest,
                                  double highest, std::string_view unit) {
    throw Exception(std::string(what) + " hors de la plage du " + std::string(traits.name) + " : de " +
                    RoundTripText(lowest) + " à " + RoundTripText(highest) + " " + std::string(unit));
}

void CheckCelsius(std::string_view what, SensorType type, double celsius) {
    const SensorTraits& traits = TraitsOf(type);
    if (!(celsius >= traits.lowest && celsius <= traits.highest)) {
        ThrowOutOfRange(what, traits, traits.lowest, traits.highest, "°C");
    }
}

// E(coldJunction) for a thermocouple; an RTD has no reference junction.
Extended ReferenceSignal(SensorType type, double coldJunction) {
    if (!IsThermocouple(type)) {
        return 0.0L;
    }
    CheckCelsius("soudure froide", type, coldJunction);
    return SensorCurve(type, coldJunction).value;
}

// The stretch of the curve the inverse searches: the whole range but for type B.
CurveBracket InverseBracket(SensorType type) {
    const SensorTraits& traits = TraitsOf(type);
    const Extended start = type == SensorType::B ? kTypeBSearchStart : traits.lowest;
    return {start, traits.highest, SensorCurve(type, start).value, SensorCurve(type, traits.highest).value};
}

// The ends as the forward conversion gives them, so that its results at the ends convert back.
SignalRange InvertibleSignals(SensorType type, const CurveBracket& bracket, Extended reference) {
    const Extended lowest = type == SensorType::B ? kTypeBLowestSignal : bracket.lowValue;
    return {static_cast<double>(lowest - reference), static_cast<double>(bracket.highValue - reference)};
}

std::string ColdJunctionNote(SensorType type, double coldJunction) {
    if (!IsThermocouple(type) || coldJunction == 0.0) {
        return {};
    }
    return " (soudure froide à " + RoundTripText(coldJunction) + " °C)";
}

} // namespace

double SensorSignal(SensorType type, double celsius, double coldJunction) {
    CheckCelsius("température", type, celsius);
    return static_cast<double>(SensorCurve(type, celsius).value - ReferenceSignal(type, coldJunction));
}

double SensorCelsius(SensorType type, double signal, double coldJunction) {
    const SensorTraits& traits = TraitsOf(type);
    const Extended reference = ReferenceSignal(type, coldJunction);
    const CurveBracket bracket = InverseBracket(type);
    const auto [lowest, highest] = InvertibleSignals(type, bracket, reference);
    if (type == SensorType::B && !(signal >= lowest)) {
        throw Exception("le thermocouple B ne s'inverse qu'à partir de " + RoundTripText(kTypeBLowestSignal) +
                        " mV (250 °C), soudure froide comprise : en dessous, un même signal répond à deux "
                        "températures");
    }
    if (!(signal >= lowest && signal <= highest)) {
        ThrowOutOfRange("signal", traits, RoundedInward(lowest, kSignalDecimals, true),
                        RoundedInward(highest, kSignalDecimals, false),
                        std::string(traits.unit) + ColdJunctionNote(type, coldJunction));
    }
    const Extended root = InvertSensorCurve(type, signal + reference, bracket);
    const Extended onGrid = std::nearbyint(root * kStepsPerDegree) / kStepsPerDegree + 0.0L; // no -0
    return static_cast<double>(std::clamp(onGrid, Extended{traits.lowest}, Extended{traits.highest}));
}

SignalRange SensorSignalRange(SensorType type, double coldJunction) {
    return InvertibleSignals(type, InverseBracket(type), ReferenceSignal(type, coldJunction));
}

} // namespace mirelon
