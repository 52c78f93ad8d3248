// SPDX-License-Identifier: MIT
#include "duedates/InstrumentState.h"

#include "duedates/DueDate.h"

namespace mirelon {

InstrumentState StateOf(const std::optional<LatestCheck>& latest, int intervalMonths,
                        std::chrono::year_month_day today) {
    using namespace std::chrono;
    if (!latest) {
        return InstrumentState::NeverChecked;
    }
    if (!latest->asLeftConforming) {
        return InstrumentState::NonConforming;
    }
    const std::optional<year_month_day> due = DueDate(latest->closedOn, intervalMonths);
    if (!due) {
        return InstrumentState::NoDueDate;
    }
    const days left = sys_days{*due} - sys_days{today};
    if (left < days{0}) {
        return InstrumentState::Overdue;
    }
    return left <= days{kDueSoonDays} ? InstrumentState::DueSoon : InstrumentState::UpToDate;
}

const char16_t* StateText(InstrumentState state) {
    switch (state) {
    case InstrumentState::NeverChecked:
        return u"Jamais vérifié";
    case InstrumentState::NonConforming:
        return u"Non conforme";
    case InstrumentState::NoDueDate:
        return u"Sans échéance";
    case InstrumentState::Overdue:
        return u"En retard";
    case InstrumentState::DueSoon:
        return u"Échéance proche";
    case InstrumentState::UpToDate:
        return u"À jour";
    case InstrumentState::Retired:
        return u"Hors service";
    }
    return u"";
}

} // namespace mirelon
