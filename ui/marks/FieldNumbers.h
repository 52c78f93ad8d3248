// SPDX-License-Identifier: MIT
// How the instrument dialog and the transfer choice read and write their numbers: the records' strict
// measurement syntax, a reason for each text that is not such a number, and values written back so they read
// the same.
#pragma once

#include <QString>

#include <optional>

namespace mirelon {

struct FieldNumber {
    std::optional<double> value;
    QString reason; // empty when the value is read
};

FieldNumber ReadNumberField(const QString& text);
// A whole number of months, zero or more.
FieldNumber ReadMonthsField(const QString& text);
// The shortest text that reads back to the same value, with the locale's decimal separator and no
// group separator.
QString NumberFieldText(double value);

} // namespace mirelon
