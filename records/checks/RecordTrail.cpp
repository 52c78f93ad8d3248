// SPDX-License-Identifier: MIT
#include "checks/RecordTrail.h"

#include "checks/DraftVersion.h"
#include "database/IsoTime.h"
#include "database/Sql.h"
#include "database/TrailStep.h"

namespace mirelon {

QString PhaseKey(Phase phase) {
    return phase == Phase::Before ? QStringLiteral("as_found") : QStringLiteral("as_left");
}

void AppendToTrail(const QSqlDatabase& db, qint64 recordId, const TrailChange& change, const QDateTime& now) {
    // A capture is an entry even when it reads what was typed: where the reading came from changed.
    const bool captured = !change.readingSource.isEmpty() && change.readingSource != kTypedSource;
    if (change.oldText == change.newText && !captured) {
        return;
    }
    Sql(db, QStringLiteral(
                "INSERT INTO record_trail (record_id, field, set_point_percent, descending, phase, old_text, "
                "new_text, reason, reading_source, changed_by, changed_at, local_stamp) VALUES (:id, "
                ":field, :percent, :descending, :phase, :old, :new, (SELECT correction_reason FROM "
                "calibration_records WHERE id = :record), :source, :by, :at, 1)"))
        .Bind(QStringLiteral(":id"), recordId)
        .Bind(QStringLiteral(":field"), change.field)
        .Bind(QStringLiteral(":percent"),
              Nullable(change.point ? std::optional(change.point->percent) : std::nullopt))
        .Bind(QStringLiteral(":descending"),
              Nullable(change.point ? std::optional<qint64>(change.point->descending) : std::nullopt))
        .Bind(QStringLiteral(":phase"), NullIfEmpty(change.phase ? PhaseKey(*change.phase) : QString()))
        .Bind(QStringLiteral(":old"), NullIfEmpty(change.oldText))
        .Bind(QStringLiteral(":new"), NullIfEmpty(change.newText))
        .Bind(QStringLiteral(":record"), recordId)
        .Bind(QStringLiteral(":source"), NullIfEmpty(change.readingSource))
        .Bind(QStringLiteral(":by"), ChangeAuthor(db))
        .Bind(QStringLiteral(":at"), IsoText(now))
        .Run();
}

std::vector<TrailEntry> RecordTrail(const QSqlDatabase& db, qint64 recordId) {
    // An archive read as it stands may come from before records had a trail.
    if (!HasTrail(db)) {
        return {};
    }
    Sql select(db, QStringLiteral("SELECT field, set_point_percent, descending, phase, old_text, new_text, "
                                  "reading_source, reason, changed_by, changed_at, local_stamp "
                                  "FROM record_trail WHERE record_id = :id ORDER BY id"));
    select.Bind(QStringLiteral(":id"), recordId).Run();
    std::vector<TrailEntry> trail;
    while (select.Next()) {
        TrailEntry entry;
        entry.change.field = select.Value(0).toString();
        if (!select.Value(1).isNull()) {
            entry.change.point = SetPoint{select.Value(1).toDouble(), select.Value(2).toInt() == 1};
        }
        if (!select.Value(3).isNull()) {
            entry.change.phase =
                select.Value(3).toString() == PhaseKey(Phase::Before) ? Phase::Before : Phase::After;
        }
        entry.change.oldText = select.Value(4).toString();
        entry.change.newText = select.Value(5).toString();
        entry.change.readingSource = select.Value(6).toString();
        entry.reason = select.Value(7).toString();
        entry.by = select.Value(8).toString();
        entry.at = FromIsoText(select.Value(9).toString());
        entry.local = select.Value(10).toInt() == 1;
        trail.push_back(std::move(entry));
    }
    return trail;
}

} // namespace mirelon
