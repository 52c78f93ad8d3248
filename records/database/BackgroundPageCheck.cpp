// SPDX-License-Identifier: MIT
#include "database/BackgroundPageCheck.h"

#include "database/DatabaseFile.h"
#include "database/PageCheckLog.h"
#include "database/RecordsFault.h"
#include "database/UserActivity.h"

#include <chrono>

#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

namespace mirelon {

namespace {
// Long enough for the window that needed the file to show its first rows, and for a pause in typing
// to be more than the gap between two keys.
constexpr std::chrono::milliseconds kHoldBack{1000};

// The calling thread on idle time only, at the weakest nice value too where idle scheduling is
// refused; either failing leaves the thread as it was, still correct, only less polite.
void LowerThisThread() {
#ifdef SCHED_IDLE
    const sched_param idle{};
    pthread_setschedparam(pthread_self(), SCHED_IDLE, &idle);
#endif
#ifdef __linux__
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 19);
#endif
}
} // namespace

BackgroundPageCheck::BackgroundPageCheck(const QString& path, const QDate& today)
    : thread_([this, path, today] {
          LowerThisThread();
          if (!WaitForQuiet()) {
              return;
          }
          try {
              if (CheckEveryPage(path)) {
                  NotePagesSound(path, today);
              }
          } catch (const RecordsFault&) {
              // A file that cannot be read at all fails the user's own next statement, which says why.
          }
      }) {}

BackgroundPageCheck::~BackgroundPageCheck() {
    {
        const std::lock_guard lock(mutex_);
        stop_ = true;
    }
    stopped_.notify_all();
    thread_.join();
}

bool BackgroundPageCheck::WaitForQuiet() {
    std::unique_lock lock(mutex_);
    auto wait = std::chrono::steady_clock::duration(kHoldBack);
    while (wait > std::chrono::steady_clock::duration::zero()) {
        if (stopped_.wait_for(lock, wait, [this] { return stop_; })) {
            return false;
        }
        wait = kHoldBack - SinceUserTyped();
    }
    return true;
}

} // namespace mirelon
