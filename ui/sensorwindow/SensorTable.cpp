// SPDX-License-Identifier: MIT
#include "sensorwindow/SensorTable.h"

#include "number/Exception.h"
#include "number/MeasurementText.h"
#include "sensorwindow/SensorNumbers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace mirelon {

namespace {

using Extended = long double;

// A span that is a whole number of steps but for the rounding of decimal steps (0 to 1 by 0.1)
// ends on the grid: its last row is the end itself, not a neighbour.
constexpr Extended kGridTolerance = 1e-9L;

SensorTable Refused(std::optional<TableField> field, const QString& reason) {
    return {.text = {}, .rows = 0, .marked = field, .reason = reason};
}

SensorTable RefusedOn(TableField field, const QString& reason) {
    return Refused(field, QStringLiteral("%1 : %2").arg(TableFieldLabel(field), reason));
}

// The temperatures of the rows, or none when there would be too many.
std::optional<std::vector<double>> RowTemperatures(double start, double end, double step) {
    const Extended span = Extended{end} - start;
    const Extended stride = std::copysign(std::fabs(Extended{step}), span);
    const Extended steps = span / stride;
    if (!(steps < kMostTableRows)) {
        return std::nullopt;
    }
    const Extended whole = std::nearbyint(steps);
    const bool endsOnGrid = std::fabs(steps - whole) <= kGridTolerance * std::max(Extended{1}, steps);
    const auto intervals = static_cast<int>(endsOnGrid ? whole : std::floor(steps));
    std::vector<double> rows;
    for (int i = 0; i <= intervals; ++i) {
        rows.push_back(static_cast<double>(start + i * stride));
    }
    if (endsOnGrid) {
        rows.back() = end;
    } else {
        rows.push_back(end);
    }
    if (rows.size() > static_cast<std::size_t>(kMostTableRows)) {
        return std::nullopt;
    }
    return rows;
}

} // namespace

QString TableFieldLabel(TableField field) {
    switch (field) {
    case TableField::Start:
        return QStringLiteral("Début (°C)");
    case TableField::End:
        return QStringLiteral("Fin (°C)");
    case TableField::Step:
        return QStringLiteral("Pas (°C)");
    }
    return {};
}

SensorTable MakeSensorTable(const SensorFields& fields, const QString& startText, const QString& endText,
                            const QString& stepText) {
    const std::array<const QString*, 3> texts{&startText, &endText, &stepText};
    std::array<double, 3> numbers{};
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const std::optional<double> number = MeasurementValue(texts[i]->toStdU16String());
        if (!number) {
            return RefusedOn(static_cast<TableField>(i), NotAMeasurement());
        }
        numbers[i] = *number;
    }
    const auto [start, end, step] = numbers;
    const std::optional<double> coldJunction = fields.ColdJunction();
    if (!coldJunction) {
        return Refused(std::nullopt, QStringLiteral("corrigez d'abord la soudure froide"));
    }
    const SensorType sensor = fields.Sensor();
    for (const auto& [field, celsius] :
         {std::pair{TableField::Start, start}, std::pair{TableField::End, end}}) {
        try {
            SensorSignal(sensor, celsius, *coldJunction);
        } catch (const Exception& failure) {
            return RefusedOn(field, QString::fromStdString(failure.Message()));
        }
    }
    if (step == 0.0) {
        return RefusedOn(TableField::Step, QStringLiteral("le pas ne peut pas être nul"));
    }
    const std::optional<std::vector<double>> temperatures = RowTemperatures(start, end, step);
    if (!temperatures) {
        return RefusedOn(
            TableField::Step,
            QStringLiteral("plus de %1 lignes, choisissez un pas plus grand").arg(kMostTableRows));
    }
    const NumberSeparators separators = fields.Separators();
    QString text = FieldLabel(SensorField::Temperature, sensor) + u'\t' +
                   FieldLabel(SensorField::Signal, sensor) + u'\n';
    for (const double celsius : *temperatures) {
        text += CelsiusText(celsius, separators) + u'\t' +
                SignalText(SensorSignal(sensor, celsius, *coldJunction), separators) + u'\n';
    }
    return {
        .text = text, .rows = static_cast<int>(temperatures->size()), .marked = std::nullopt, .reason = {}};
}

} // namespace mirelon
