// SPDX-License-Identifier: MIT
// The core's UTF-16 texts as Qt strings.
#pragma once

#include <QString>

#include <string_view>

namespace mirelon {

inline QString ToQString(std::u16string_view text) {
    return QString(reinterpret_cast<const QChar*>(text.data()), static_cast<qsizetype>(text.size()));
}

} // namespace mirelon
