// SPDX-License-Identifier: MIT
#include "sensors/SensorType.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace mirelon {

namespace {

constexpr std::array<SensorTraits, 10> kSensors{{
    {"pt100", "Pt100", "Ω", -200.0, 850.0},
    {"pt1000", "Pt1000", "Ω", -200.0, 850.0},
    {"b", "thermocouple B", "mV", 0.0, 1820.0},
    {"e", "thermocouple E", "mV", -270.0, 1000.0},
    {"j", "thermocouple J", "mV", -210.0, 1200.0},
    {"k", "thermocouple K", "mV", -270.0, 1372.0},
    {"n", "thermocouple N", "mV", -270.0, 1300.0},
    {"r", "thermocouple R", "mV", -50.0, 1768.1},
    {"s", "thermocouple S", "mV", -50.0, 1768.1},
    {"t", "thermocouple T", "mV", -270.0, 400.0},
}};

} // namespace

const SensorTraits& TraitsOf(SensorType type) {
    return kSensors[static_cast<std::size_t>(type)];
}

bool IsThermocouple(SensorType type) {
    return type != SensorType::Pt100 && type != SensorType::Pt1000;
}

std::optional<SensorType> SensorTypeFromKey(std::string_view key) {
    const auto sameKey = [key](const SensorTraits& traits) {
        return std::ranges::equal(
            key, traits.key, [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
    };
    const auto found = std::ranges::find_if(kSensors, sameKey);
    if (found == kSensors.end()) {
        return std::nullopt;
    }
    return static_cast<SensorType>(found - kSensors.begin());
}

} // namespace mirelon
