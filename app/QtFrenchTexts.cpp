// SPDX-License-Identifier: MIT
#include "QtFrenchTexts.h"

#include <QCoreApplication>
#include <QTranslator>

namespace mirelon {

bool InstallQtFrenchTexts(const QString& folder) {
    // Owned by the application, which must keep it for as long as it translates.
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QStringLiteral("qtbase_fr"), folder) &&
        QCoreApplication::installTranslator(translator)) {
        return true;
    }
    delete translator;
    return false;
}

} // namespace mirelon
