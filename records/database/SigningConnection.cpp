// SPDX-License-Identifier: MIT
#include "database/SigningConnection.h"

#include "database/ConnectionLoss.h"
#include "database/RecordsDatabase.h"

#include <QUuid>

#include <optional>

namespace mirelon {

namespace {
// The signing connection goes with its handle once the statements are done, whatever they did,
// and with any note that it was lost: it is never made anew.
class SigningName {
public:
    SigningName() : name_(QStringLiteral("mirelon-signing-") + QUuid::createUuid().toString()) {}
    ~SigningName() {
        TakeConnectionLost(name_);
        if (QSqlDatabase::contains(name_)) {
            QSqlDatabase::database(name_, false).close();
            QSqlDatabase::removeDatabase(name_);
        }
    }
    SigningName(const SigningName&) = delete;
    SigningName& operator=(const SigningName&) = delete;

    const QString& Name() const { return name_; }

private:
    QString name_;
};
} // namespace

void WithSigningConnection(RecordsDatabase& db, const QString& password,
                           const std::function<void(const QSqlDatabase&)>& sign) {
    if (!db.OnServer()) {
        sign(db.Connection());
        return;
    }
    if (db.Refusals().Blocked()) {
        throw SigningRefusals::BlockedFault();
    }
    // The records reached and their schema brought up to date, as for any other write.
    db.Connection();
    // Without a password libpq would look for one in ~/.pgpass: what was not typed never signs.
    if (password.isEmpty()) {
        throw db.Refusals().Refuse();
    }
    const SigningName name;
    {
        const std::optional<QSqlDatabase> connection = db.OpenSigningConnection(name.Name(), password);
        if (!connection) {
            throw db.Refusals().Refuse();
        }
        db.Refusals().Accept();
        sign(*connection);
    }
}

} // namespace mirelon
