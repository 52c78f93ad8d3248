// SPDX-License-Identifier: MIT
#include "common/FontSubstitutes.h"

#include <QFont>
#include <QStringList>

namespace mirelon {

void InstallFontSubstitutes() {
    const QStringList sans{QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                           QStringLiteral("DejaVu Sans")};
    for (const char* family : {"Tahoma", "Arial", "MS Sans Serif"}) {
        QFont::insertSubstitutions(QString::fromLatin1(family), sans);
    }
}

} // namespace mirelon
