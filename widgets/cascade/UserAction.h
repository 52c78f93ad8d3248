// SPDX-License-Identifier: MIT
// One user input event under dispatch. A failure shown while it is dispatched ends the whole
// action: a focus change that failed on leaving a field stops the press or key that moved it.
#pragma once

class QEvent;

namespace mirelon {

class UserAction {
public:
    explicit UserAction(const QEvent* event);
    ~UserAction();
    UserAction(const UserAction&) = delete;
    UserAction& operator=(const UserAction&) = delete;

    static bool IsUserInput(const QEvent* event);
    // Whether the innermost action under way has met a failure.
    static bool MetError();
    // Whether an action dispatching this very event has met a failure.
    static bool EndedBy(const QEvent* event);
    static void NoteError();

private:
    const QEvent* event_;
    unsigned long long errorsAtStart_;
    UserAction* outer_;
};

} // namespace mirelon
