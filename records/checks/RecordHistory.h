// SPDX-License-Identifier: MIT
// What an instrument's past checks say: the list "Historique" shows, a closed record loaded back
// read-only, and the previous check a record's drift is measured from.
#pragma once

#include "checkrules/Drift.h"
#include "checks/Record.h"

#include <QSqlDatabase>

#include <optional>
#include <vector>

namespace mirelon {

class RecordsDatabase;

struct HistoryEntry {
    qint64 recordId = 0;
    QString reportNumber;
    QDateTime closedAt;
    QString technician;
    Verdict asFound;
    Verdict asLeft;
    double tolerance = 0.0; // the record's, in percent of span
    // The largest drift from the check before it; none when there is none comparable.
    std::optional<double> largestDrift;
    QString correctsReportNumber;    // empty unless it corrects a record
    QString correctedByReportNumber; // empty unless a closed correction replaces it
    QString approvedBy;              // empty while nobody has approved it
};

class RecordHistory {
public:
    explicit RecordHistory(RecordsDatabase& db) : db_(db) {}

    // Every closed record of the instrument, newest first; a correction comes just before the
    // record it corrects.
    std::vector<HistoryEntry> Of(qint64 instrumentId);
    Record Load(qint64 recordId);
    std::optional<Record> LoadByReportNumber(const QString& reportNumber);
    // The as-left errors of the check before the record (its correction when corrected), for
    // Drift() against the record's as-found errors; none for an instrument's first check.
    std::optional<CheckErrors> DriftReference(qint64 recordId);

private:
    RecordsDatabase& db_;
};

// One phase of a record as the drift compares it.
CheckErrors PhaseErrors(const Record& record, Phase phase);

// RecordHistory::DriftReference on a connection the caller holds, a read-only one as well.
std::optional<CheckErrors> DriftReferenceOf(const QSqlDatabase& db, const Record& record);

} // namespace mirelon
