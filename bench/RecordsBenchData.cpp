// SPDX-License-Identifier: MIT
#include "RecordsBenchData.h"

#include "calibration/LoopCheck.h"
#include "checks/RecordDigest.h"
#include "database/RecordsDatabase.h"
#include "database/ServerConnection.h"
#include "database/Sql.h"
#include "database/SqlEngine.h"

#include <QSqlQuery>
#include <QStringList>
#include <QTemporaryDir>
#include <QUuid>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <span>
#include <vector>

using namespace mirelon;

namespace {

BenchSizes& Sizes() {
    static BenchSizes sizes;
    return sizes;
}

// Takes the register's own options out of the command line, leaving the benchmark library's.
void ReadSizes(int& argc, char** argv) {
    const std::pair<const char*, int*> options[] = {{"--bench_instruments=", &Sizes().instruments},
                                                    {"--bench_records=", &Sizes().records},
                                                    {"--bench_points=", &Sizes().points}};
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        bool ours = false;
        for (const auto& [prefix, value] : options) {
            if (std::strncmp(argv[i], prefix, std::strlen(prefix)) == 0) {
                *value = std::max(0, QByteArray(argv[i] + std::strlen(prefix)).toInt());
                ours = true;
            }
        }
        if (!ours) {
            argv[kept++] = argv[i];
        }
    }
    argc = kept;
    Sizes().instruments = std::max(1, Sizes().instruments);
}

void Run(const QSqlDatabase& db, const QString& statement) {
    RunStatement(db, statement);
}

// The pieces of the generator's statements each engine writes in its own way.
struct Dialect {
    QString numbers; // a source of the rows i = 1 .. %1
    QString padded;  // the number %1 written on five digits at least
    QString tenths;  // %1 written with one decimal
    QString prefix;  // what the statement that reads `numbers` starts with
};

Dialect DialectOf(const QSqlDatabase& db) {
    if (EngineOf(db) == SqlEngine::Postgres) {
        return {QStringLiteral("generate_series(1, %1) AS n(i)"),
                QStringLiteral("lpad(CAST(%1 AS TEXT), greatest(5, length(CAST(%1 AS TEXT))), '0')"),
                QStringLiteral("CAST(round(CAST(%1 AS NUMERIC), 1) AS TEXT)"), QString()};
    }
    return {QStringLiteral("n WHERE i <= %1"), QStringLiteral("substr('0000' || %1, -max(5, length(%1)))"),
            QStringLiteral("printf('%.1f', %1)"),
            QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) ")};
}

// Every set point of the point choices (5 or 11 points, one way or round trip), from the loop check.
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
                    .Bind(QStringLiteral(":roundTrip"), roundTrip ? 1 : 0)
                    .Bind(QStringLiteral(":percent"), point.percent)
                    .Bind(QStringLiteral(":descending"), point.descending ? 1 : 0)
                    .Bind(QStringLiteral(":position"), position++)
                    .Run();
            }
        }
    }
}

void AddInstruments(const QSqlDatabase& db, const Dialect& dialect) {
    const int count = Sizes().instruments;
    const QString points = Sizes().points == 0 ? QStringLiteral("CASE WHEN i % 4 < 2 THEN 5 ELSE 11 END")
                                               : QString::number(Sizes().points == 5 ? 5 : 11);
    Run(db, (dialect.prefix.isEmpty() ? QString() : dialect.prefix.arg(count)) +
                QStringLiteral(
                    "INSERT INTO register_instruments (tag, description, location, input_min, input_max, "
                    "input_unit, output_min, output_max, output_unit, tolerance_percent_span, points, "
                    "round_trip, interval_months, search_text) "
                    "SELECT 'PT-' || %1, 'Transmetteur de pression zone ' || CAST(i % 37 AS TEXT), "
                    "'Atelier', 4, 20, 'mA', 0, 250, 'bar', 0.5, %2, i % 2, 12, "
                    "'pt-' || %1 || ' transmetteur de pression zone ' || CAST(i % 37 AS TEXT) FROM %3")
                    .arg(dialect.padded.arg(QStringLiteral("i")), points, dialect.numbers.arg(count)));
}

// Seals drafts in the chain's order, as closings would one at a time, with a few statements for
// each thousand records: their texts read together, their digests chained here, then written by
// one statement that stays prepared from one thousand to the next.
class ChainSealer {
public:
    explicit ChainSealer(const QSqlDatabase& db) : db_(db), full_(db, SealStatement(kBatch)) {}

    void Seal(const std::vector<qint64>& ids) {
        for (std::size_t first = 0; first < ids.size(); first += kBatch) {
            const std::span<const qint64> batch(ids.data() + first, std::min(kBatch, ids.size() - first));
            if (batch.size() == kBatch) {
                SealBatch(full_, batch);
            } else {
                Sql last(db_, SealStatement(batch.size()));
                SealBatch(last, batch);
            }
        }
    }

private:
    // A thousand rows keep a statement's bound values well within the limits of both engines.
    static constexpr std::size_t kBatch = 1000;

    static QString SealStatement(std::size_t count) {
        QStringList rows;
        for (std::size_t i = 0; i < count; ++i) {
            rows << QStringLiteral("(CAST(:id%1 AS BIGINT), :digest%1, :previous%1)").arg(i);
        }
        // The columns of a VALUES list are column1, column2... on both engines.
        return QStringLiteral("UPDATE calibration_records SET status = 'closed', digest = v.column2, "
                              "previous_digest = v.column3 FROM (VALUES %1) AS v "
                              "WHERE calibration_records.id = v.column1")
            .arg(rows.join(QStringLiteral(", ")));
    }

    void SealBatch(Sql& update, std::span<const qint64> batch) {
        const std::vector<QByteArray> bodies = CanonicalRecordBodies(db_, batch);
        for (std::size_t i = 0; i < batch.size(); ++i) {
            const QString digest = TextDigest(ChainedRecordText(bodies[i], lastDigest_));
            update.Bind(QStringLiteral(":id%1").arg(i), batch[i])
                .Bind(QStringLiteral(":digest%1").arg(i), digest)
                .Bind(QStringLiteral(":previous%1").arg(i), lastDigest_);
            lastDigest_ = digest;
        }
        update.Run();
    }

    QSqlDatabase db_;
    Sql full_;
    QString lastDigest_ = kChainStart;
};

// The drafts of one round, one for each of the first `count` instruments, sealed in the chain's
// order (the report numbers of the year), as closings seal them. Errors stay within tolerance.
void AddRound(const QSqlDatabase& db, const Dialect& dialect, int year, int count, ChainSealer& sealer) {
    const QString closedAt = QStringLiteral("%1-06-15T10:00:00+02:00").arg(year);
    Sql(db, QStringLiteral("INSERT INTO calibration_records (instrument_id, started_at, technician, "
                           "tolerance_percent_span, tag, description, location, input_min, input_max, "
                           "input_unit, output_min, output_max, output_unit, points, round_trip) "
                           "SELECT id, :closedAt, 'A. Roux', tolerance_percent_span, tag, description, "
                           "location, input_min, input_max, input_unit, output_min, output_max, output_unit, "
                           "points, round_trip FROM register_instruments WHERE id <= :count"))
        .Bind(QStringLiteral(":closedAt"), closedAt)
        .Bind(QStringLiteral(":count"), count)
        .Run();
    Run(db,
        QStringLiteral("INSERT INTO record_points (record_id, set_point_percent, descending, position, "
                       "applied_input, expected_output, as_found_text, as_found, as_found_error, "
                       "as_left_text, as_left, as_left_error) "
                       "SELECT r.id, s.percent, s.descending, s.position, 4 + s.percent * 0.16, "
                       "s.percent * 2.5, %1, s.percent * 2.5 + 0.3, 0.12, %2, s.percent * 2.5 + 0.1, 0.04 "
                       "FROM calibration_records r JOIN bench_set_points s "
                       "ON s.points = r.points AND s.round_trip = r.round_trip WHERE r.status = 'draft'")
            .arg(dialect.tenths.arg(QStringLiteral("s.percent * 2.5 + 0.3")),
                 dialect.tenths.arg(QStringLiteral("s.percent * 2.5 + 0.1"))));
    Sql(db, QStringLiteral("UPDATE calibration_records SET report_number = :year || '-' || %1, "
                           "closed_at = :closedAt, as_found_conforming = 1, largest_as_found = 0.12, "
                           "as_left_conforming = 1, largest_as_left = 0.04 WHERE status = 'draft'")
                .arg(dialect.padded.arg(QStringLiteral("instrument_id"))))
        .Bind(QStringLiteral(":year"), QString::number(year))
        .Bind(QStringLiteral(":closedAt"), closedAt)
        .Run();
    // Within the round a record's report number counts its instrument's id.
    Sql drafts(db, QStringLiteral(
                       "SELECT id FROM calibration_records WHERE status = 'draft' ORDER BY instrument_id"));
    drafts.Run();
    std::vector<qint64> ids;
    while (drafts.Next()) {
        ids.push_back(drafts.Value(0).toLongLong());
    }
    sealer.Seal(ids);
}

void Generate(const QSqlDatabase& db) {
    const Dialect dialect = DialectOf(db);
    WriteTransaction transaction(db);
    FillSetPoints(db);
    AddInstruments(db, dialect);
    const BenchSizes& sizes = Sizes();
    const int rounds = (sizes.records + sizes.instruments - 1) / sizes.instruments;
    const int lastYear = 2025;
    ChainSealer sealer(db);
    for (int round = 0; round < rounds; ++round) {
        AddRound(db, dialect, lastYear - rounds + 1 + round,
                 std::min(sizes.instruments, sizes.records - round * sizes.instruments), sealer);
    }
    // A server works each instrument's summary out of its closed records by a trigger, one query a
    // row: planned on the statistics of an empty table, each would read every record.
    if (EngineOf(db) == SqlEngine::Postgres) {
        Run(db, QStringLiteral("ANALYZE calibration_records"));
    }
    Sql(db, QStringLiteral("UPDATE register_instruments SET last_calibrated = :closedAt, next_due = :due, "
                           "last_conforming = 1 WHERE id IN (SELECT instrument_id FROM calibration_records)"))
        .Bind(QStringLiteral(":closedAt"), QStringLiteral("%1-06-15T10:00:00+02:00").arg(lastYear))
        .Bind(QStringLiteral(":due"), QStringLiteral("%1-06-15").arg(lastYear + 1))
        .Run();
    Run(db, QStringLiteral("DROP TABLE bench_set_points"));
    transaction.Commit();
}

QString GenerateFile(const QString& path) {
    RecordsDatabase records(path);
    const QSqlDatabase db = records.Connection();
    // The bulk writes touch every index at once: a cache of the whole file keeps them in memory.
    Run(db, QStringLiteral("PRAGMA cache_size = -1000000"));
    Generate(db);
    return path;
}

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

// The server plans from its statistics, which its autovacuum would gather in time; the program never
// gathers them on a file.
QString GenerateOnServer(const QString& uri) {
    RecordsDatabase records(uri);
    Generate(records.Connection());
    RunStatement(records.Connection(), QStringLiteral("ANALYZE"));
    return uri;
}

} // namespace

const BenchSizes& BenchRegisterSizes() {
    return Sizes();
}

const QString& BenchServerRegister() {
    static const QString server = qEnvironmentVariable("MIRELON_BENCH_POSTGRES");
    static const std::unique_ptr<BenchSchema> schema =
        server.isEmpty() ? nullptr : std::make_unique<BenchSchema>(server);
    static const QString uri = schema ? GenerateOnServer(schema->Uri()) : QString();
    return uri;
}

const QString& BenchRegisterPath() {
    static QTemporaryDir folder;
    static const QString path = GenerateFile(folder.filePath(QStringLiteral("registre.sqlite")));
    return path;
}

int RunRecordsBenchmarks(int argc, char** argv, bool onServerToo) {
    ReadSizes(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    BenchRegisterPath();
    if (onServerToo) {
        BenchServerRegister();
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
