// SPDX-License-Identifier: MIT
#include "cascade/MirelonApplication.h"

#include "cascade/CascadeGuard.h"
#include "cascade/UserAction.h"

#include <optional>

namespace mirelon {

MirelonApplication::MirelonApplication(int& argc, char** argv) : QApplication(argc, argv) {
    installEventFilter(this);
}

bool MirelonApplication::notify(QObject* receiver, QEvent* event) {
    std::optional<UserAction> action;
    if (UserAction::IsUserInput(event)) {
        action.emplace(event);
    }
    bool handled = false;
    RunCatching([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}

// Application filters see an event after Qt has moved the focus for it: where leaving the focused
// field failed, the press or key goes no further.
bool MirelonApplication::eventFilter(QObject* watched, QEvent* event) {
    if (UserAction::IsUserInput(event) && UserAction::EndedBy(event)) {
        event->accept();
        return true;
    }
    return QApplication::eventFilter(watched, event);
}

} // namespace mirelon
