// SPDX-License-Identifier: MIT
#include "database/UserActivity.h"

#include <atomic>

namespace mirelon {

namespace {
using Clock = std::chrono::steady_clock;

std::atomic<Clock::rep>& LastTyped() {
    static std::atomic<Clock::rep> last{Clock::time_point::min().time_since_epoch().count()};
    return last;
}
} // namespace

void NoteUserTyping() {
    LastTyped().store(Clock::now().time_since_epoch().count(), std::memory_order_relaxed);
}

Clock::duration SinceUserTyped() {
    const Clock::time_point last{Clock::duration(LastTyped().load(std::memory_order_relaxed))};
    return last == Clock::time_point::min() ? Clock::duration::max() : Clock::now() - last;
}

} // namespace mirelon
