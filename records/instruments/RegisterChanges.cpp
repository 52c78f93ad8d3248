// SPDX-License-Identifier: MIT
#include "instruments/RegisterChanges.h"

#include "database/PostgresSchema.h"
#include "database/RecordsDatabase.h"
#include "database/RecordsFault.h"

#include <QSqlDriver>

namespace mirelon {

namespace {
// Long enough to gather one save's notices, short enough to feel at once.
constexpr int kBurstMs = 200;
} // namespace

RegisterChanges::RegisterChanges(RecordsDatabase& db, QObject* parent) : QObject(parent), db_(db) {
    burst_.setSingleShot(true);
    burst_.setInterval(kBurstMs);
    connect(&burst_, &QTimer::timeout, this, &RegisterChanges::Changed);
}

void RegisterChanges::Listen() {
    if (!db_.OnServer()) {
        return;
    }
    QSqlDriver* driver = nullptr;
    try {
        driver = db_.ReadConnection().driver();
    } catch (const RecordsFault&) {
        return;
    }
    const QString channel = QString::fromLatin1(kRegisterChannel);
    if (driver == nullptr || driver->subscribedToNotifications().contains(channel) ||
        !driver->subscribeToNotification(channel)) {
        return;
    }
    connect(driver, &QSqlDriver::notification, this, [this, channel](const QString& name) {
        if (name == channel) {
            burst_.start();
        }
    });
}

} // namespace mirelon
