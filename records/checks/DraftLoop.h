// SPDX-License-Identifier: MIT
// A draft's points on its loop: which set points it has and in what order, and the numbers kept
// beside their texts, formed again whenever the loop changes. A draft follows every edit of its
// instrument; a closed record never does.
#pragma once

#include "instruments/Instrument.h"

#include <QSqlDatabase>

namespace mirelon {

// Gives the record the set points of `points` and `roundTrip` in order; points it no longer has
// keep their texts, set aside until they come back or the record is closed.
void PlacePoints(const QSqlDatabase& db, qint64 recordId, CheckPoints points, bool roundTrip);

// Forms every point's applied input, expected output, readings and errors from its texts.
void RecomputePoints(const QSqlDatabase& db, qint64 recordId, const Scales& scales,
                     const TransferFunction& transfer);

// Copies the instrument's loop and, where the draft's own was never typed, its tolerance into each
// of its drafts, which move on by one version. New scales put typed applied inputs back on their set
// points, as the sheet does.
void FollowInstrument(const QSqlDatabase& db, qint64 instrumentId, const InstrumentFields& fields);

} // namespace mirelon
