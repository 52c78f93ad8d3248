// SPDX-License-Identifier: MIT
#include "database/BackgroundPageCheck.h"

#include "database/DatabaseFile.h"
#include "database/RecordsFault.h"

#include <chrono>

namespace mirelon {

namespace {
// Long enough for the window that needed the file to show its first rows.
constexpr std::chrono::milliseconds kHoldBack{1000};
} // namespace

BackgroundPageCheck::BackgroundPageCheck(const QString& path)
    : thread_([this, path] {
          {
              std::unique_lock lock(mutex_);
              if (stopped_.wait_for(lock, kHoldBack, [this] { return stop_; })) {
                  return;
              }
          }
          try {
              CheckEveryPage(path);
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

} // namespace mirelon
