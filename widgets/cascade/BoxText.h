// SPDX-License-Identifier: MIT
// The text of a message box that must stay readable whatever it names: a label wraps only at
// spaces, so a long path would stretch the box past the screen and clip its lines.
#pragma once

#include <QString>

class QMessageBox;

namespace mirelon {

// The text with each name in « » longer than 120 characters, and then each run without a space
// longer than 80, cut in its middle to an ellipsis, keeping its start and its end (a file's name).
QString ShortenedForBox(const QString& text);

// Shows the shortened text, and the whole text among the details when anything was cut.
void SetBoxText(QMessageBox& box, const QString& text);

} // namespace mirelon
