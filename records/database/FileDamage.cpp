// SPDX-License-Identifier: MIT
#include "database/FileDamage.h"

#include <QHash>

#include <mutex>

namespace mirelon {

namespace {
std::mutex damageMutex;

// The first finding of each file, by its path as the records were opened with.
QHash<QString, QString>& DamageByPath() {
    static QHash<QString, QString> damage;
    return damage;
}
} // namespace

RecordsFault DamagedFault(const QString& path, const QString& detail) {
    return RecordsFault::Unavailable(QStringLiteral("%1 est endommagé (%2)").arg(Quoted(path), detail));
}

void NoteDamage(const QString& path, const QString& detail) {
    const std::lock_guard lock(damageMutex);
    if (!DamageByPath().contains(path)) {
        DamageByPath().insert(path, detail);
    }
}

void RefuseIfDamaged(const QString& path) {
    const std::lock_guard lock(damageMutex);
    const auto found = DamageByPath().constFind(path);
    if (found != DamageByPath().cend()) {
        throw DamagedFault(path, *found);
    }
}

} // namespace mirelon
