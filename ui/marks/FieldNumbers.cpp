// SPDX-License-Identifier: MIT
#include "marks/FieldNumbers.h"

#include "number/MeasurementText.h"
#include "qttext/LocaleSeparators.h"

#include <charconv>
#include <cmath>

namespace mirelon {

FieldNumber ReadNumberField(const QString& text) {
    const MeasurementReading reading = ReadMeasurement(text.toStdU16String());
    if (reading.IsNumber()) {
        return {reading.value, {}};
    }
    if (reading.problem == MeasurementProblem::Empty) {
        return {std::nullopt, QStringLiteral("Nombre requis.")};
    }
    const std::u16string why = ProblemText(reading);
    if (why.empty()) {
        return {std::nullopt, QStringLiteral("Pas un nombre.")};
    }
    return {std::nullopt, QStringLiteral("Pas un nombre : %1.")
                              .arg(QString::fromUtf16(why.data(), static_cast<qsizetype>(why.size())))};
}

FieldNumber ReadMonthsField(const QString& text) {
    FieldNumber read = ReadNumberField(text);
    if (read.value && (*read.value < 0.0 || *read.value != std::floor(*read.value) || *read.value > 1200.0)) {
        return {std::nullopt, QStringLiteral("Nombre entier de mois attendu, de 0 à 1200.")};
    }
    return read;
}

QString NumberFieldText(double value) {
    return QString::fromStdU16String(
        WithDecimalSeparator(ShortestText(value, std::chars_format::general), LocaleSeparators()));
}

} // namespace mirelon
