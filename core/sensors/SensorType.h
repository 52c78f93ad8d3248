// SPDX-License-Identifier: MIT
// The temperature sensors the conversions know: platinum resistance thermometers (IEC 60751) and
// the letter-designated thermocouples (ITS-90), with their names, signal units and ranges.
#pragma once

#include <optional>
#include <string_view>

namespace mirelon {

enum class SensorType { Pt100, Pt1000, B, E, J, K, N, R, S, T };

inline constexpr SensorType kSensorTypes[] = {
    SensorType::Pt100, SensorType::Pt1000, SensorType::B, SensorType::E, SensorType::J,
    SensorType::K,     SensorType::N,      SensorType::R, SensorType::S, SensorType::T};

struct SensorTraits {
    std::string_view key;  // as typed on the command line: "pt100", "k"
    std::string_view name; // as shown to the user: "Pt100", "thermocouple K"
    std::string_view unit; // of the signal: "Ω" or "mV"
    double lowest;         // °C
    double highest;        // °C
};

const SensorTraits& TraitsOf(SensorType type);
bool IsThermocouple(SensorType type);

// The sensor whose key is `key`, in any case.
std::optional<SensorType> SensorTypeFromKey(std::string_view key);

} // namespace mirelon
