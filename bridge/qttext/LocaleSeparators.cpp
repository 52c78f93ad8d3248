// SPDX-License-Identifier: MIT
#include "qttext/LocaleSeparators.h"

namespace mirelon {

NumberSeparators LocaleSeparators(const QLocale& locale) {
    const QString decimal = locale.decimalPoint();
    const QString group = locale.groupSeparator();
    return {decimal.isEmpty() ? u'.' : decimal.at(0).unicode(),
            group.isEmpty() ? u',' : group.at(0).unicode()};
}

} // namespace mirelon
