// SPDX-License-Identifier: MIT
// Every page of the records file read on a thread of its own, started once the file is open and
// held back until the user has left the keyboard a moment, so that opening a large register,
// painting its first rows and typing in its search keep the processor; the thread itself runs at
// the lowest priority, on idle time. Damage it finds is noted (FileDamage.h): from then on the
// records are refused with "… est endommagé (…)" and nothing more is written into the file. Pages
// found sound are noted in the file for the day (PageCheckLog.h).
#pragma once

#include <QDate>
#include <QString>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace mirelon {

class BackgroundPageCheck {
public:
    BackgroundPageCheck(const QString& path, const QDate& today);
    // Ends the wait at once; a check under way is waited for, its connection must be gone before
    // the program's.
    ~BackgroundPageCheck();
    BackgroundPageCheck(const BackgroundPageCheck&) = delete;
    BackgroundPageCheck& operator=(const BackgroundPageCheck&) = delete;

private:
    // Whether the hold-back ended without the check being stopped.
    bool WaitForQuiet();

    std::mutex mutex_;
    std::condition_variable stopped_;
    bool stop_ = false;
    std::thread thread_;
};

} // namespace mirelon
