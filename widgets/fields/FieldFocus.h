// SPDX-License-Identifier: MIT
// Which focus changes count as the user entering or leaving a field: not the window going inactive
// (an error box, another program) or a pop-up opening, which must not re-commit or reformat mid-edit.
#pragma once

#include <QFocusEvent>

namespace mirelon {

inline bool MovesFieldFocus(const QFocusEvent* event) {
    return event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason;
}

} // namespace mirelon
