// SPDX-License-Identifier: MIT
#include "RecordsLocation.h"

#include "CommandLine.h"
#include "database/RecordsDatabase.h"
#include "menu/RecentScalesStore.h"

#include <QSettings>

namespace mirelon {

QString RecordsLocation(const QStringList& arguments) {
    if (const std::optional<QString> argument = DatabaseArgument(arguments)) {
        return *argument;
    }
    const QString configured =
        QSettings(RecentScalesFile(), QSettings::IniFormat).value(QStringLiteral("Registre/Base")).toString();
    return configured.trimmed().isEmpty() ? RecordsDatabase::DefaultPath() : configured.trimmed();
}

} // namespace mirelon
