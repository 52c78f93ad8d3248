// SPDX-License-Identifier: MIT
#include "cascade/UserAction.h"

#include <QEvent>

namespace mirelon {

namespace {
UserAction* innermost = nullptr;
unsigned long long errorsShown = 0;
} // namespace

UserAction::UserAction(const QEvent* event) : event_(event), errorsAtStart_(errorsShown), outer_(innermost) {
    innermost = this;
}

UserAction::~UserAction() {
    innermost = outer_;
}

bool UserAction::IsUserInput(const QEvent* event) {
    if (!event->spontaneous()) {
        return false;
    }
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Wheel:
        return true;
    default:
        return false;
    }
}

bool UserAction::MetError() {
    return innermost && innermost->errorsAtStart_ != errorsShown;
}

bool UserAction::EndedBy(const QEvent* event) {
    for (const UserAction* action = innermost; action; action = action->outer_) {
        if (action->event_ == event) {
            return action->errorsAtStart_ != errorsShown;
        }
    }
    return false;
}

void UserAction::NoteError() {
    ++errorsShown;
}

} // namespace mirelon
