// SPDX-License-Identifier: MIT
// The user's typing as work in the background hears of it: a window calls NoteUserTyping at each
// keystroke of a field whose every key asks the records (the register's search), and background
// work waits for a quiet moment before it starts. Safe from any thread.
#pragma once

#include <chrono>

namespace mirelon {

void NoteUserTyping();

// How long ago the user last typed; a long time when never.
std::chrono::steady_clock::duration SinceUserTyped();

} // namespace mirelon
