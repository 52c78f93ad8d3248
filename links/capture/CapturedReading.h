// SPDX-License-Identifier: MIT
// One reading taken from an instrument, with where and when it came from.
#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

namespace mirelon {

struct CapturedReading {
    // The mean of the samples.
    double value = 0;
    QList<double> samples;
    // The experimental standard deviation of the samples; 0 for one.
    double standardDeviation = 0;
    // The instrument's answer to *IDN?, or modbus://host:port/unit/register.
    QString capturedFrom;
    // In UTC.
    QDateTime capturedAt;
};

} // namespace mirelon
