// SPDX-License-Identifier: MIT
#include "database/FrenchTime.h"

#include "duedates/FrenchDate.h"
#include "instruments/Instrument.h"

namespace mirelon {

QString FrenchDate(QDate date) {
    return date.isValid() ? QString::fromStdU16String(FrenchDateText(CivilDate(date))) : QString();
}

QString FrenchDateTime(const QDateTime& time) {
    if (!time.isValid()) {
        return {};
    }
    const QTime clock = time.time();
    return QString::fromStdU16String(
        FrenchDateTimeText(CivilDate(time.date()), std::chrono::minutes(clock.hour() * 60 + clock.minute()),
                           std::chrono::minutes(time.offsetFromUtc() / 60)));
}

} // namespace mirelon
