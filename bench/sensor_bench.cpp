// SPDX-License-Identifier: MIT
// Each sensor's conversion both ways, over values spread across its whole range: temperature to
// signal, and signal to temperature by the iterated inverse.
#include "sensors/SensorConversion.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

using namespace mirelon;

namespace {

// Temperatures spread evenly across the range (type B from 250 °C, where its inverse starts).
std::vector<double> Temperatures(SensorType type) {
    constexpr int kCount = 1000;
    const SensorTraits& traits = TraitsOf(type);
    const double lowest = type == SensorType::B ? 250.0 : traits.lowest;
    std::vector<double> temperatures;
    for (int i = 0; i < kCount; ++i) {
        temperatures.push_back(lowest + (traits.highest - lowest) * i / (kCount - 1));
    }
    return temperatures;
}

void ToSignal(benchmark::State& state, SensorType type) {
    const std::vector<double> temperatures = Temperatures(type);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(SensorSignal(type, temperatures[i]));
        i = (i + 1) % temperatures.size();
    }
}

void ToCelsius(benchmark::State& state, SensorType type) {
    std::vector<double> signals;
    for (const double celsius : Temperatures(type)) {
        signals.push_back(SensorSignal(type, celsius));
    }
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(SensorCelsius(type, signals[i]));
        i = (i + 1) % signals.size();
    }
}

// One benchmark a sensor and direction, named after the sensor's key: "SensorCelsius/k".
const bool kRegistered = [] {
    for (const SensorType type : kSensorTypes) {
        const std::string key(TraitsOf(type).key);
        benchmark::RegisterBenchmark(("SensorSignal/" + key).c_str(), ToSignal, type);
        benchmark::RegisterBenchmark(("SensorCelsius/" + key).c_str(), ToCelsius, type);
    }
    return true;
}();

} // namespace

BENCHMARK_MAIN();
