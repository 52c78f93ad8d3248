// SPDX-License-Identifier: MIT
// Asks why a closed record is corrected: « Motif de la correction », required, so that "Corriger"
// stays unavailable while the reason is blank.
#pragma once

#include <QString>

#include <optional>

class QWidget;

namespace mirelon {

// None when the person cancels.
std::optional<QString> AskCorrectionReason(QWidget* parent, const QString& reportNumber);

} // namespace mirelon
