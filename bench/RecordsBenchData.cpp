// SPDX-License-Identifier: MIT
#include "RecordsBenchData.h"

#include "calibration/LoopCheck.h"
#include "database/RecordsDatabase.h"
#include "database/ServerConnection.h"
#include "database/Sql.h"

#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>
#include <benchmark/benchmark.h>

#include <memory>

using namespace mirelon;

namespace {

void Run(const QSqlDatabase& db, const QString& statement) {
    Sql(db, statement).Run();
}

// Every set point of the four point choices (5, 9, 11 or 21 points), from the loop check itself.
void FillSetPoints(const QSqlDatabase& db) {
    Run(db, QStringLiteral("CREATE TEMP TABLE bench_set_points (points INTEGER, round_trip INTEGER, "
                           "percent REAL, descending INTEGER, position INTEGER)"));
    Sql insert(db, QStringLiteral("INSERT INTO bench_set_points VALUES (:points, :roundTrip, :percent, "
                                  ":descending, :position)"));
    for (const CheckPoints points : {CheckPoints::Five, CheckPoints::Eleven}) {
        for (const bool roundTrip : {false, true}) {
            int position = 0;
            for (const SetPoint& point : SetPoints(points, roundTrip)) {
                insert.Bind(QStringLiteral(":points"), points == CheckPoints::Five ? 5 : 11)
                    .Bind(QStringLiteral(":roundTrip"), roundTrip)
                    .Bind(QStringLiteral(":percent"), point.percent)
                    .Bind(QStringLiteral(":descending"), point.descending)
                    .Bind(QStringLiteral(":position"), position++)
                    .Run();
            }
        }
    }
}

void AddInstruments(const QSqlDatabase& db) {
    Run(db,
        QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
            "INSERT INTO register_instruments (id, tag, description, location, input_min, input_max, "
            "input_unit, output_min, output_max, output_unit, tolerance_percent_span, points, round_trip, "
            "interval_months, search_text) "
            "SELECT i, printf('PT-%05d', i), printf('Transmetteur de pression zone %d', i % 37), 'Atelier', "
            "4, 20, 'mA', 0, 250, 'bar', 0.5, CASE WHEN i % 4 < 2 THEN 5 ELSE 11 END, i % 2, 12, "
            "lower(printf('pt-%05d transmetteur de pression zone %d', i, i % 37)) FROM n")
            .arg(kBenchInstruments));
}

// One check of every instrument, closed in the given year. Errors stay within tolerance.
void AddRound(const QSqlDatabase& db, int year) {
    const QString closedAt = QStringLiteral("%1-06-15T10:00:00+02:00").arg(year);
    Run(db, QStringLiteral(
                "INSERT INTO calibration_records (instrument_id, started_at, technician, "
                "tolerance_percent_span, tag, description, location, input_min, input_max, input_unit, "
                "output_min, output_max, output_unit, points, round_trip) "
                "SELECT id, '%1', 'A. Roux', tolerance_percent_span, tag, description, location, "
                "input_min, input_max, input_unit, output_min, output_max, output_unit, points, round_trip "
                "FROM register_instruments")
                .arg(closedAt));
    Run(db,
        QStringLiteral(
            "INSERT INTO record_points (record_id, set_point_percent, descending, position, applied_input, "
            "expected_output, as_found_text, as_found, as_found_error, as_left_text, as_left, as_left_error) "
            "SELECT r.id, s.percent, s.descending, s.position, 4 + s.percent * 0.16, s.percent * 2.5, "
            "printf('%.1f', s.percent * 2.5 + 0.3), s.percent * 2.5 + 0.3, 0.12, "
            "printf('%.1f', s.percent * 2.5 + 0.1), s.percent * 2.5 + 0.1, 0.04 "
            "FROM calibration_records r JOIN bench_set_points s "
            "ON s.points = r.points AND s.round_trip = r.round_trip WHERE r.status = 'draft'"));
    Run(db,
        QStringLiteral("UPDATE calibration_records SET status = 'closed', report_number = printf('%1-%05d', "
                       "instrument_id), closed_at = '%2', as_found_conforming = 1, largest_as_found = 0.12, "
                       "as_left_conforming = 1, largest_as_left = 0.04 WHERE status = 'draft'")
            .arg(year)
            .arg(closedAt));
}

} // namespace

QString GenerateRegister(const QString& path, int rounds) {
    RecordsDatabase records(path);
    const QSqlDatabase db = records.Connection();
    // The bulk writes touch every index at once: a cache of the whole file keeps them in memory.
    Run(db, QStringLiteral("PRAGMA cache_size = -400000"));
    WriteTransaction transaction(db);
    FillSetPoints(db);
    AddInstruments(db);
    const int lastYear = 2025;
    for (int round = 0; round < rounds; ++round) {
        AddRound(db, lastYear - rounds + 1 + round);
    }
    Run(db, QStringLiteral("UPDATE register_instruments SET last_calibrated = '%1-06-15T10:00:00+02:00', "
                           "next_due = '%2-06-15', last_conforming = 1")
                .arg(lastYear)
                .arg(lastYear + 1));
    transaction.Commit();
    return path;
}

namespace {

// The bench's own schema on the server, run by the server's own URI.
class BenchSchema {
public:
    explicit BenchSchema(const QString& uri)
        : uri_(uri), name_(QStringLiteral("bench_") + QUuid::createUuid().toString(QUuid::Id128)) {
        Admin(QStringLiteral("CREATE SCHEMA ") + name_);
    }
    ~BenchSchema() { Admin(QStringLiteral("DROP SCHEMA ") + name_ + QStringLiteral(" CASCADE")); }
    BenchSchema(const BenchSchema&) = delete;
    BenchSchema& operator=(const BenchSchema&) = delete;

    QString Uri() const {
        return uri_ + (uri_.contains(u'?') ? u'&' : u'?') + QStringLiteral("options=-csearch_path%3D") +
               name_;
    }

private:
    void Admin(const QString& statement) const {
        QSqlQuery query(OpenServerConnection(uri_, QStringLiteral("bench-admin")));
        query.exec(QStringLiteral("SET client_min_messages = warning"));
        query.exec(statement);
    }

    QString uri_;
    QString name_;
};

QString GenerateOnServer(const QString& uri) {
    RecordsDatabase records(uri);
    const QSqlDatabase db = records.Connection();
    WriteTransaction transaction(db);
    Run(db,
        QStringLiteral(
            "INSERT INTO register_instruments (tag, description, location, input_min, input_max, "
            "input_unit, output_min, output_max, output_unit, tolerance_percent_span, points, round_trip, "
            "interval_months, search_text, last_calibrated, next_due, last_conforming) "
            "SELECT 'PT-' || lpad(i::text, 5, '0'), 'Transmetteur de pression zone ' || (i % 37), "
            "'Atelier', 4, 20, 'mA', 0, 250, 'bar', 0.5, CASE WHEN i % 4 < 2 THEN 5 ELSE 11 END, i % 2, "
            "12, 'pt-' || lpad(i::text, 5, '0') || ' transmetteur de pression zone ' || (i % 37), "
            "'2025-06-15T10:00:00+02:00', '2026-06-15', 1 FROM generate_series(1, %1) AS i")
            .arg(kBenchInstruments));
    transaction.Commit();
    RunStatement(db, QStringLiteral("ANALYZE"));
    return uri;
}

} // namespace

const QString& BenchServerRegister() {
    static const QString server = qEnvironmentVariable("MIRELON_BENCH_POSTGRES");
    static const std::unique_ptr<BenchSchema> schema =
        server.isEmpty() ? nullptr : std::make_unique<BenchSchema>(server);
    static const QString uri = schema ? GenerateOnServer(schema->Uri()) : QString();
    return uri;
}

const QString& BenchRegisterPath() {
    static QTemporaryDir folder;
    static const QString path =
        GenerateRegister(folder.filePath(QStringLiteral("registre.sqlite")), kBenchChecksPerInstrument);
    return path;
}

int RunRecordsBenchmarks(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    BenchRegisterPath();
    BenchServerRegister();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
