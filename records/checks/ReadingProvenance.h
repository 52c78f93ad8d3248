// SPDX-License-Identifier: MIT
// Where a captured reading came from: the instrument that gave it, when, and the samples it is the
// mean of. A typed reading has none.
#pragma once

#include <QDateTime>
#include <QString>

namespace mirelon {

struct ReadingProvenance {
    enum class Source { Scpi, Modbus };

    Source source = Source::Scpi;
    // The standard's answer to *IDN?, or modbus://host:port/unit/register.
    QString capturedFrom;
    QDateTime capturedAt;
    int samples = 1;
    // The experimental standard deviation of the samples; 0 for one.
    double sampleStdDev = 0;

    bool operator==(const ReadingProvenance&) const = default;
};

} // namespace mirelon
