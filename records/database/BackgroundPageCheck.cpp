// SPDX-License-Identifier: MIT
#include "database/BackgroundPageCheck.h"

#include "database/DatabaseFile.h"
#include "database/RecordsFault.h"

namespace mirelon {

BackgroundPageCheck::BackgroundPageCheck(const QString& path)
    : thread_([path] {
          try {
              CheckEveryPage(path);
          } catch (const RecordsFault&) {
              // A file that cannot be read at all fails the user's own next statement, which says why.
          }
      }) {}

BackgroundPageCheck::~BackgroundPageCheck() {
    thread_.join();
}

} // namespace mirelon
