// SPDX-License-Identifier: MIT
// The guard against lost updates: a save moves its draft on by one version, and only from the
// version its caller last saw; a draft changed or closed elsewhere since is refused, naming the tag,
// and who changed it and when.
#pragma once

#include "checks/Record.h"

#include <QDateTime>
#include <QSqlDatabase>

namespace mirelon {

// Within the caller's write transaction; returns the draft's new version, noted as changed at `now`
// by this program's user (ChangeAuthor).
qint64 ClaimDraftVersion(const QSqlDatabase& db, const RecordKey& key, const QDateTime& now);

// Who a change on this connection is said to be made by: the server's role, or the user's login.
QString ChangeAuthor(const QSqlDatabase& db);

} // namespace mirelon
