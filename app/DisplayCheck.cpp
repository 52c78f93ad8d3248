// SPDX-License-Identifier: MIT
#include "DisplayCheck.h"

#include <QString>
#include <QtGlobal>

#include <xcb/xcb.h>

namespace mirelon {

namespace {
// The connection the X platform makes to the display DISPLAY names, made once and closed again: a
// name alone says nothing of whether a server answers there.
bool XDisplayAnswers() {
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool answers = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return answers;
}
} // namespace

bool DisplayAvailable() {
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && !platform.startsWith(QStringLiteral("xcb"))) {
        return true; // offscreen, Wayland or another platform named outright
    }
    if (platform.isEmpty() && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        return true;
    }
    return !qEnvironmentVariableIsEmpty("DISPLAY") && XDisplayAnswers();
}

} // namespace mirelon
