// Every widget entry point that can start a cascade runs it through RunGuarded, so that a failure
// ends the cascade inside our own frames and reaches the error display, never Qt's event loop.
#pragma once

#include "Exception.h"

#include <functional>
#include <utility>

namespace mirelon {

inline constexpr const char* kApplicationTitle = "Mirelon";

// Shows one failure. The default is a modal error box titled kApplicationTitle; tests may install
// a recorder. EAbort never reaches it.
using ErrorDisplay = std::function<void(const Exception&)>;
void SetErrorDisplay(ErrorDisplay display); // an empty display restores the error box
void ShowError(const Exception& failure);
void ShowErrorBox(const Exception& failure);

template <typename Action> void RunGuarded(Action&& action) {
    try {
        std::forward<Action>(action)();
    } catch (const EAbort&) {
    } catch (const Exception& failure) {
        ShowError(failure);
    } catch (...) {
        ShowError(Exception(""));
    }
}

} // namespace mirelon
