// SPDX-License-Identifier: MIT
#include "RecordsLocation.h"

#include "CommandLine.h"
#include "database/RecordsDatabase.h"
#include "files/SettingsFile.h"

namespace mirelon {

QString RecordsLocation(const QStringList& arguments) {
    if (const std::optional<QString> argument = DatabaseArgument(arguments)) {
        return *argument;
    }
    const QString configured = ReadSettingText(QStringLiteral("Registre/Base"));
    return configured.trimmed().isEmpty() ? RecordsDatabase::DefaultPath() : configured.trimmed();
}

QString ClosingJournalLocation() {
    return ReadSettingText(QStringLiteral("Registre/Journal")).trimmed();
}

} // namespace mirelon
