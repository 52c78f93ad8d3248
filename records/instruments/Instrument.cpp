// SPDX-License-Identifier: MIT
#include "instruments/Instrument.h"

namespace mirelon {

InstrumentState Instrument::State(QDate today) const {
    if (retired) {
        return InstrumentState::Retired;
    }
    std::optional<LatestCheck> latest;
    if (lastCalibrated.isValid()) {
        latest = LatestCheck{CivilDate(lastCalibrated.date()), lastConforming};
    }
    return StateOf(latest, fields.intervalMonths, CivilDate(today));
}

std::chrono::year_month_day CivilDate(QDate date) {
    return std::chrono::year_month_day{std::chrono::year{date.year()},
                                       std::chrono::month{static_cast<unsigned>(date.month())},
                                       std::chrono::day{static_cast<unsigned>(date.day())}};
}

QDate ToQDate(std::chrono::year_month_day date) {
    return QDate(static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
                 static_cast<int>(static_cast<unsigned>(date.day())));
}

int PointCount(CheckPoints points) {
    return points == CheckPoints::Five ? 5 : 11;
}

CheckPoints PointsOfCount(int count) {
    return count == 11 ? CheckPoints::Eleven : CheckPoints::Five;
}

} // namespace mirelon
