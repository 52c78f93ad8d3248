// SPDX-License-Identifier: MIT
// Every page of the records file read on a thread of its own, started once the file is open and
// held back a moment, so that opening a large register and painting its first rows keep the
// processor. Damage it finds is noted (FileDamage.h): from then on the records are refused with
// "… est endommagé (…)" and nothing more is written into the file.
#pragma once

#include <QString>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace mirelon {

class BackgroundPageCheck {
public:
    explicit BackgroundPageCheck(const QString& path);
    // Ends the wait at once; a check under way is waited for, its connection must be gone before
    // the program's.
    ~BackgroundPageCheck();
    BackgroundPageCheck(const BackgroundPageCheck&) = delete;
    BackgroundPageCheck& operator=(const BackgroundPageCheck&) = delete;

private:
    std::mutex mutex_;
    std::condition_variable stopped_;
    bool stop_ = false;
    std::thread thread_;
};

} // namespace mirelon
