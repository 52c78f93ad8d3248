#include "MirelonApplication.h"

#include "CascadeGuard.h"

namespace mirelon {

bool MirelonApplication::notify(QObject* receiver, QEvent* event) {
    bool handled = false;
    RunGuarded([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}

} // namespace mirelon
