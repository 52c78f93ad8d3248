// SPDX-License-Identifier: MIT
// Qt's own French texts (the fields' edit menu, dialog buttons), so that what Qt draws speaks the
// interface's language whatever the system's.
#pragma once

#include <QLibraryInfo>
#include <QString>

namespace mirelon {

// Installs Qt's French catalogue from `folder` into the running application; false, and nothing
// changed, when the catalogue is missing there.
bool InstallQtFrenchTexts(const QString& folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath));

} // namespace mirelon
