// SPDX-License-Identifier: MIT
#include "RecordsBenchData.h"

#include "calibration/LoopCheck.h"
#include "database/RecordsDatabase.h"
#include "database/Sql.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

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

QString Generate(const QString& path) {
    RecordsDatabase records(path);
    const QSqlDatabase db = records.Connection();
    // The bulk writes touch every index at once: a cache of the whole file keeps them in memory.
    Run(db, QStringLiteral("PRAGMA cache_size = -400000"));
    WriteTransaction transaction(db);
    FillSetPoints(db);
    AddInstruments(db);
    const int lastYear = 2025;
    for (int round = 0; round < kBenchChecksPerInstrument; ++round) {
        AddRound(db, lastYear - kBenchChecksPerInstrument + 1 + round);
    }
    Run(db, QStringLiteral("UPDATE register_instruments SET last_calibrated = '%1-06-15T10:00:00+02:00', "
                           "next_due = '%2-06-15', last_conforming = 1")
                .arg(lastYear)
                .arg(lastYear + 1));
    transaction.Commit();
    return path;
}

} // namespace

const QString& BenchRegisterPath() {
    static QTemporaryDir folder;
    static const QString path = Generate(folder.filePath(QStringLiteral("registre.sqlite")));
    return path;
}

int RunRecordsBenchmarks(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    BenchRegisterPath();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
