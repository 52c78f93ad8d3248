// SPDX-License-Identifier: MIT
// The form of a tag or designation the register's search compares: case and accents folded, so
// that "temperature" finds "Température".
#pragma once

#include <QString>

namespace mirelon {

QString SearchKey(const QString& text);

} // namespace mirelon
