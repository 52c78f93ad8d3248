// SPDX-License-Identifier: MIT
// The connection a signature is given on. On a server, a connection of its own opened as the
// session's role with the password the signer has just typed, so that the server itself vouches for
// who signs: the signing's statements run on it alone, and it is closed once they have. The
// password goes to the driver and nowhere else, and a wrong one is counted (SigningRefusals.h). On a
// file, the records' own connection: the signer is the operating system's account, with no password.
#pragma once

#include <QSqlDatabase>
#include <QString>

#include <functional>

namespace mirelon {

class RecordsDatabase;

void WithSigningConnection(RecordsDatabase& db, const QString& password,
                           const std::function<void(const QSqlDatabase&)>& sign);

} // namespace mirelon
