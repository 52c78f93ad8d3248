// SPDX-License-Identifier: MIT
// Asks the password that signs a record on a server: typed again for each signature, hidden as it
// is typed, handed back once and cleared from the field, never kept.
#pragma once

#include "checks/SignatureMeaning.h"

#include <QString>

#include <optional>

class QWidget;

namespace mirelon {

// None when the person cancels.
std::optional<QString> AskSigningPassword(QWidget* parent, SignatureMeaning meaning, const QString& record);

} // namespace mirelon
