// SPDX-License-Identifier: MIT
#include "sensorwindow/SensorFields.h"

#include "number/Exception.h"
#include "number/MeasurementText.h"
#include "sensorwindow/SensorNumbers.h"

namespace mirelon {

namespace {

std::optional<double> Read(const QString& text) {
    return MeasurementValue(text.toStdU16String());
}

QString Reason(const Exception& failure) {
    return QString::fromStdString(failure.Message());
}

} // namespace

QString FieldLabel(SensorField field, SensorType sensor) {
    switch (field) {
    case SensorField::Temperature:
        return QStringLiteral("Température (°C)");
    case SensorField::Signal:
        return QStringLiteral("Signal (%1)").arg(SignalUnit(sensor));
    case SensorField::ColdJunction:
        return QStringLiteral("Soudure froide (°C)");
    }
    return {};
}

QString NotAMeasurement() {
    return QStringLiteral("n'est pas un nombre");
}

SensorFields::SensorFields(NumberSeparators separators) : separators_(separators) {
    fields_[Index(SensorField::ColdJunction)].text = QStringLiteral("0");
    values_[Index(SensorField::ColdJunction)] = 0.0;
    Convert();
}

void SensorFields::SetSensor(SensorType sensor) {
    sensor_ = sensor;
    if (values_[Index(SensorField::Temperature)]) {
        source_ = SensorField::Temperature;
    }
    Convert();
}

void SensorFields::SetText(SensorField field, const QString& text) {
    fields_[Index(field)].text = text;
    values_[Index(field)] = Read(text);
    if (field != SensorField::ColdJunction) {
        source_ = field;
    }
    Convert();
}

std::optional<double> SensorFields::ColdJunction() const {
    if (!HasColdJunction()) {
        return 0.0;
    }
    return signalRange_ ? values_[Index(SensorField::ColdJunction)] : std::nullopt;
}

QString SensorFields::RangeText(SensorField field) const {
    const SensorTraits& traits = TraitsOf(sensor_);
    const QString temperatures = mirelon::RangeText(traits.lowest, traits.highest, kCelsiusDecimals,
                                                    QStringLiteral("°C"), separators_);
    switch (field) {
    case SensorField::Temperature:
        return temperatures;
    case SensorField::Signal:
        return signalRange_ ? mirelon::RangeText(signalRange_->lowest, signalRange_->highest, kSignalDecimals,
                                                 SignalUnit(sensor_), separators_)
                            : QString();
    case SensorField::ColdJunction:
        return HasColdJunction() ? temperatures : QString();
    }
    return {};
}

// Converts from the source field into the other; whatever is wrong is said on the field it belongs to.
void SensorFields::Convert() {
    for (FieldState& field : fields_) {
        field.reason.clear();
    }
    CheckColdJunction();
    const bool fromTemperature = source_ == SensorField::Temperature;
    const std::size_t target = Index(fromTemperature ? SensorField::Signal : SensorField::Temperature);
    fields_[target].text.clear();
    values_[target].reset();
    FieldState& source = fields_[Index(source_)];
    const std::optional<double> value = values_[Index(source_)];
    if (!value) {
        if (!source.text.isEmpty()) {
            source.reason = NotAMeasurement();
        }
        return;
    }
    const std::optional<double> coldJunction = ColdJunction();
    if (!coldJunction) {
        return;
    }
    try {
        const double result = fromTemperature ? SensorSignal(sensor_, *value, *coldJunction)
                                              : SensorCelsius(sensor_, *value, *coldJunction);
        values_[target] = result;
        fields_[target].text =
            fromTemperature ? SignalText(result, separators_) : CelsiusText(result, separators_);
    } catch (const Exception& failure) {
        source.reason = Reason(failure);
    }
}

// The signal's range moves with the cold junction, and is unknown while the cold junction is wrong.
void SensorFields::CheckColdJunction() {
    signalRange_.reset();
    if (!HasColdJunction()) {
        signalRange_ = SensorSignalRange(sensor_);
        return;
    }
    FieldState& field = fields_[Index(SensorField::ColdJunction)];
    const std::optional<double> coldJunction = values_[Index(SensorField::ColdJunction)];
    if (!coldJunction) {
        field.reason = NotAMeasurement();
        return;
    }
    try {
        signalRange_ = SensorSignalRange(sensor_, *coldJunction);
    } catch (const Exception& failure) {
        field.reason = Reason(failure);
    }
}

} // namespace mirelon
