// SPDX-License-Identifier: MIT
// The guard against lost updates: a save moves its draft on by one version, and only from the
// version its caller last saw; a draft changed or closed elsewhere since is refused, naming the tag.
#pragma once

#include "checks/Record.h"

#include <QSqlDatabase>

namespace mirelon {

// Within the caller's write transaction; returns the draft's new version.
qint64 ClaimDraftVersion(const QSqlDatabase& db, const RecordKey& key);

} // namespace mirelon
