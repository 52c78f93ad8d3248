// SPDX-License-Identifier: MIT
// Every page of the records file read on a thread of its own, started once the file is open, so
// that opening a large register stays quick. Damage it finds is noted (FileDamage.h): from then on
// the records are refused with "… est endommagé (…)" and nothing more is written into the file.
#pragma once

#include <QString>

#include <thread>

namespace mirelon {

class BackgroundPageCheck {
public:
    explicit BackgroundPageCheck(const QString& path);
    // Waits for the check to end: its connection must be gone before the program's.
    ~BackgroundPageCheck();
    BackgroundPageCheck(const BackgroundPageCheck&) = delete;
    BackgroundPageCheck& operator=(const BackgroundPageCheck&) = delete;

private:
    std::thread thread_;
};

} // namespace mirelon
