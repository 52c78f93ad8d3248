// SPDX-License-Identifier: MIT
// When a line edit's text counts as typed: once the user leaves the field or presses Enter after
// changing it, never on each keystroke and never twice for one change.
#pragma once

#include <QLineEdit>

#include <functional>

namespace mirelon {

inline void OnCommitted(QLineEdit* field, QObject* context, const std::function<void()>& commit) {
    QObject::connect(field, &QLineEdit::editingFinished, context, [field, commit] {
        if (field->isModified()) {
            field->setModified(false);
            commit();
        }
    });
}

} // namespace mirelon
