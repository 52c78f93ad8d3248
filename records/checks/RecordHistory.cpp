// SPDX-License-Identifier: MIT
#include "checks/RecordHistory.h"

#include "checks/LatestChecks.h"
#include "checks/RecordLoader.h"
#include "database/RecordsDatabase.h"
#include "database/Sql.h"

#include <map>

namespace mirelon {

namespace {
qint64 LineageOf(const QSqlDatabase& db, qint64 recordId) {
    Sql select(db,
               QStringLiteral("SELECT COALESCE(original_id, id) FROM calibration_records WHERE id = :id"));
    select.Bind(QStringLiteral(":id"), recordId).Run().Next();
    return select.Value(0).toLongLong();
}

QString ApproverOf(const Record& record) {
    for (const Signature& signature : record.signatures) {
        if (signature.meaning == SignatureMeaning::Approved) {
            return signature.signer;
        }
    }
    return {};
}

std::optional<CheckErrors> Reference(const QSqlDatabase& db, qint64 instrumentId, qint64 lineage,
                                     std::map<qint64, Record>& loaded) {
    const std::vector<LatestCheckRow> before = LatestChecks(db, instrumentId, 1, lineage);
    if (before.empty()) {
        return std::nullopt;
    }
    const qint64 id = before.front().recordId;
    auto found = loaded.find(id);
    if (found == loaded.end()) {
        found = loaded.emplace(id, LoadRecord(db, id)).first;
    }
    return PhaseErrors(found->second, Phase::After);
}
} // namespace

CheckErrors PhaseErrors(const Record& record, Phase phase) {
    CheckErrors errors{record.loop.scales,
                       record.loop.inputUnit.toStdU16String(),
                       record.loop.outputUnit.toStdU16String(),
                       {}};
    for (const RecordPoint& p : record.points) {
        errors.points.push_back({p.point, phase == Phase::Before ? p.asFoundError : p.asLeftError});
    }
    return errors;
}

std::vector<HistoryEntry> RecordHistory::Of(qint64 instrumentId) {
    const QSqlDatabase db = db_.ReadingConnection();
    Sql select(db, QStringLiteral("SELECT r.id, COALESCE(r.original_id, r.id), n.report_number "
                                  "FROM calibration_records r LEFT JOIN calibration_records n "
                                  "ON n.corrects_id = r.id AND n.status = 'closed' "
                                  "WHERE r.instrument_id = :instrument AND r.status = 'closed' "
                                  "ORDER BY COALESCE(r.original_id, r.id) DESC, r.id DESC"));
    select.Bind(QStringLiteral(":instrument"), instrumentId).Run();
    struct Row {
        qint64 id;
        qint64 lineage;
        QString correctedBy;
    };
    std::vector<Row> rows;
    while (select.Next()) {
        rows.push_back(
            {select.Value(0).toLongLong(), select.Value(1).toLongLong(), select.Value(2).toString()});
    }
    std::map<qint64, Record> loaded;
    for (const Row& row : rows) {
        loaded.emplace(row.id, LoadRecord(db, row.id));
    }
    std::vector<HistoryEntry> history;
    for (const Row& row : rows) {
        const Record& record = loaded.at(row.id);
        const std::optional<CheckErrors> reference = Reference(db, instrumentId, row.lineage, loaded);
        const std::vector<std::optional<double>> drift = Drift(PhaseErrors(record, Phase::Before), reference);
        history.push_back({row.id, record.reportNumber, record.closedAt, record.technician,
                           record.asFoundVerdict.value_or(Verdict{}),
                           record.asLeftVerdict.value_or(Verdict{}), record.tolerance.value_or(0.0),
                           LargestDrift(drift), record.correctsReportNumber, row.correctedBy,
                           ApproverOf(record)});
    }
    return history;
}

Record RecordHistory::Load(qint64 recordId) {
    return LoadRecord(db_.ReadingConnection(), recordId);
}

std::optional<Record> RecordHistory::LoadByReportNumber(const QString& reportNumber) {
    const QSqlDatabase db = db_.ReadingConnection();
    const std::optional<qint64> id = RecordIdOfReport(db, reportNumber);
    return id ? std::optional<Record>(LoadRecord(db, *id)) : std::nullopt;
}

std::optional<CheckErrors> RecordHistory::DriftReference(qint64 recordId) {
    const QSqlDatabase db = db_.ReadingConnection();
    return DriftReferenceOf(db, LoadRecord(db, recordId));
}

std::optional<CheckErrors> DriftReferenceOf(const QSqlDatabase& db, const Record& record) {
    std::map<qint64, Record> loaded;
    return Reference(db, record.instrumentId, LineageOf(db, record.key.id), loaded);
}

} // namespace mirelon
