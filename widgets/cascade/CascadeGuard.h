// SPDX-License-Identifier: MIT
// The guard that every widget entry point starting a cascade runs it through, and the one error
// display it hands a failure to. See docs/ARCHITECTURE.md.
#pragma once

#include "number/Exception.h"

#include <QObject>

#include <functional>
#include <utility>

namespace mirelon {

inline constexpr const char* kApplicationTitle = "Mirelon";

// Shows one failure. The default is a modal error box titled kApplicationTitle; tests may install
// a recorder. EAbort never reaches it, and a failure raised while another is shown is dropped.
using ErrorDisplay = std::function<void(const Exception&)>;
void SetErrorDisplay(ErrorDisplay display); // an empty display restores the error box
void ShowError(const Exception& failure);
void ShowErrorBox(const Exception& failure);

// Raised right before a failure is shown: every held button, drag and pending step ends there, so
// nothing the user was holding keeps acting under the error box or after it.
class ErrorNotice : public QObject {
    Q_OBJECT
public:
    static ErrorNotice& Instance();
signals:
    void aboutToShow();
};

// False while a failure is being shown, and for the rest of a user action that already met one:
// the user's next action after the box starts afresh.
bool CascadesAllowed();

// Runs the action, showing what it throws; true when it ran to its end.
template <typename Action> bool RunCatching(Action&& action) {
    try {
        std::forward<Action>(action)();
        return true;
    } catch (const EAbort&) {
    } catch (const Exception& failure) {
        ShowError(failure);
    } catch (...) {
        ShowError(Exception(""));
    }
    return false;
}

// The guard of every widget entry point: runs the action only where a cascade may start.
template <typename Action> bool RunGuarded(Action&& action) {
    return CascadesAllowed() && RunCatching(std::forward<Action>(action));
}

} // namespace mirelon
