// SPDX-License-Identifier: MIT
// Asks where an export goes, with Qt's own file dialog and the checks it lacks: a name holding a
// quote (which the dialog reads as a list of names), a name too long for the file system (which it
// drops without a word), a device or other object that is no file (which it offers to replace), and the
// question before a file is replaced, which names the file that will really be written where the chosen name
// is a symbolic link, dangling or not.
#pragma once

#include <QString>

class QWidget;

namespace mirelon {

// The path the user chose, or empty when they gave up.
QString AskExportPath(QWidget* parent, const QString& title, const QString& suggestedPath,
                      const QString& filter);

} // namespace mirelon
