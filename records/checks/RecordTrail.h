// SPDX-License-Identifier: MIT
// A record's trail: one entry for each committed change of the record, with the field and point it
// concerns, the text before and after, who and when. Entries are only ever added: both engines
// refuse to change or remove one. On a server, who and when are the server's (its session's role,
// its clock); on a file, the account the program runs as and the machine's clock, and the entry says
// so. Every entry of a correction carries the correction's reason.
#pragma once

#include "calibration/CalibrationSheet.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QString>

#include <optional>
#include <vector>

namespace mirelon {

// The field an entry names, as record_trail keeps it.
namespace trail_field {
inline const QString kReading = QStringLiteral("reading");
inline const QString kAppliedInput = QStringLiteral("applied_input");
inline const QString kTolerance = QStringLiteral("tolerance");
inline const QString kTechnician = QStringLiteral("technician");
inline const QString kStandard = QStringLiteral("standard");
inline const QString kAmbientTemperature = QStringLiteral("ambient_temperature");
inline const QString kHumidity = QStringLiteral("humidity");
inline const QString kProcedure = QStringLiteral("procedure");
inline const QString kWithoutAdjustment = QStringLiteral("without_adjustment");
inline const QString kColdJunction = QStringLiteral("cold_junction_celsius");
// The closing: from "draft" to "closed". A closed record's digest covers its entries up to it.
inline const QString kStatus = QStringLiteral("status");
// A correction started: the report number of the record it corrects.
inline const QString kCorrection = QStringLiteral("correction");
// A signature given: its meaning's key (SignatureMeaning.h).
inline const QString kSignature = QStringLiteral("signature");
} // namespace trail_field

// A typed reading's source, as record_trail keeps it beside a captured one's (ProvenanceColumns.h).
inline const QString kTypedSource = QStringLiteral("typed");

// One change, as its writer knows it. An empty text is nothing (NULL).
struct TrailChange {
    QString field;
    std::optional<SetPoint> point;
    std::optional<Phase> phase;
    QString oldText;
    QString newText;
    // A reading's source; none for any other field.
    QString readingSource;
};

// Appends the change to the record's trail within the caller's write transaction, stamped at `now`
// by this program's user on a file (the server stamps its own). A change that leaves the text as it
// was is no change, and leaves no entry, but for a captured reading.
void AppendToTrail(const QSqlDatabase& db, qint64 recordId, const TrailChange& change, const QDateTime& now);

struct TrailEntry {
    TrailChange change;
    QString reason;
    QString by;
    QDateTime at;
    // Who and when are the program's own word (a file), not a server's.
    bool local = false;
};

// The record's trail, oldest first; none for a record that has none, and in records from before
// records had a trail.
std::vector<TrailEntry> RecordTrail(const QSqlDatabase& db, qint64 recordId);

// "as_found", "as_left": the words of the public views.
QString PhaseKey(Phase phase);

} // namespace mirelon
