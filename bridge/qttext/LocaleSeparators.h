// SPDX-License-Identifier: MIT
// The decimal and group separators of the locale the widgets display numbers in.
#pragma once

#include "number/NumberText.h"

#include <QLocale>

namespace mirelon {

// QLocale() follows the user's locale unless a test pins another with QLocale::setDefault.
NumberSeparators LocaleSeparators(const QLocale& locale = QLocale());

} // namespace mirelon
