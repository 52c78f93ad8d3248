// SPDX-License-Identifier: MIT
#include "database/ConnectionLoss.h"

#include <QSet>

#include <mutex>

namespace mirelon {

namespace {
std::mutex lossMutex;

QSet<QString>& LostConnections() {
    static QSet<QString> lost;
    return lost;
}
} // namespace

void NoteConnectionLost(const QString& connectionName) {
    const std::lock_guard lock(lossMutex);
    LostConnections().insert(connectionName);
}

bool TakeConnectionLost(const QString& connectionName) {
    const std::lock_guard lock(lossMutex);
    return LostConnections().remove(connectionName);
}

} // namespace mirelon
