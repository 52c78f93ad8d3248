// SPDX-License-Identifier: MIT
// The state and rules of the sensor window's fields: the sensor, a temperature, its signal and, for
// a thermocouple, the cold junction. The one of the pair typed last is converted into the other by
// the sensor arithmetic; a text that is no measurement, or a value out of range, marks its own field
// with the reason and leaves the other empty. No widget here, so its rules are tested without a window.
#pragma once

#include "number/NumberText.h"
#include "sensors/SensorConversion.h"

#include <QString>

#include <array>
#include <optional>

namespace mirelon {

enum class SensorField { Temperature, Signal, ColdJunction };

struct FieldState {
    QString text;
    QString reason; // empty while the field holds nothing wrong
};

// A field's caption, with the signal's unit for the sensor: "Température (°C)", "Signal (Ω)".
QString FieldLabel(SensorField field, SensorType sensor);
// The reason a field gives for a text that is no measurement.
QString NotAMeasurement();

class SensorFields {
public:
    // Starts on a Pt100, both fields empty, the cold junction at 0 °C.
    explicit SensorFields(NumberSeparators separators);

    NumberSeparators Separators() const { return separators_; }
    SensorType Sensor() const { return sensor_; }
    bool HasColdJunction() const { return IsThermocouple(sensor_); }

    // Keeps the temperature, as converted last, and converts it for the new sensor.
    void SetSensor(SensorType sensor);
    // As the user types: the temperature or the signal becomes the field converted from; a new cold
    // junction converts again from the same field.
    void SetText(SensorField field, const QString& text);

    const FieldState& State(SensorField field) const { return fields_[Index(field)]; }
    // The reference junction the conversions use: 0 for an RTD, none while its field is marked.
    std::optional<double> ColdJunction() const;
    // "de -200 à 850 °C" beside each field; empty for an RTD's cold junction and for the signal while
    // the cold junction is marked.
    QString RangeText(SensorField field) const;

private:
    static std::size_t Index(SensorField field) { return static_cast<std::size_t>(field); }
    void Convert();
    void CheckColdJunction();

    NumberSeparators separators_;
    SensorType sensor_ = SensorType::Pt100;
    SensorField source_ = SensorField::Temperature;
    std::array<FieldState, 3> fields_;
    // The exact numbers behind the texts: a converted field's value is the result, not its rounding.
    std::array<std::optional<double>, 3> values_;
    std::optional<SignalRange> signalRange_;
};

} // namespace mirelon
