// SPDX-License-Identifier: MIT
// One user input event under dispatch, so that a failure shown during it ends the rest of it. See
// docs/ARCHITECTURE.md.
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
