// SPDX-License-Identifier: MIT
// The state the register shows for an instrument, from its latest closed check, its interval and
// today's date, with the text that names it.
#pragma once

#include <chrono>
#include <optional>

namespace mirelon {

// In order of precedence when several hold: an instrument never checked, then one whose latest
// check left it out of tolerance, then one without a due date, then by its due date. An instrument
// taken out of service is Retired whatever its checks say, and sorts last.
enum class InstrumentState { NeverChecked, NonConforming, NoDueDate, Overdue, DueSoon, UpToDate, Retired };

// A due date this many days away or fewer (today included) is near.
inline constexpr int kDueSoonDays = 30;

struct LatestCheck {
    std::chrono::year_month_day closedOn;
    bool asLeftConforming = true;
};

InstrumentState StateOf(const std::optional<LatestCheck>& latest, int intervalMonths,
                        std::chrono::year_month_day today);

const char16_t* StateText(InstrumentState state);

} // namespace mirelon
