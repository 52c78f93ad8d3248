// SPDX-License-Identifier: MIT
// The check of the chain of closed records (what `mirelon --verify-records` runs) on a register of
// 10,000 instruments with ten sealed checks each: 100,000 records. MIRELON_BENCH_CHAIN_ROUNDS gives
// another number of checks per instrument (100 for 1,000,000 records), and MIRELON_BENCH_CHAIN_FILE
// a path where the sealed register is written and kept, for measuring the command itself (its
// peak memory under /usr/bin/time -v).
#include "RecordsBenchData.h"

#include "checks/ChainVerification.h"
#include "checks/RecordChain.h"
#include "database/RecordsDatabase.h"
#include "database/Sql.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace mirelon;

namespace {

// The generated records sealed in the chain's order, as the upgrade to digests seals a file's
// records; the bench's own copy keeps no guard against it.
void Seal(const QString& path) {
    RecordsDatabase records(path);
    const QSqlDatabase db = records.Connection();
    WriteTransaction transaction(db);
    RunStatement(db, QStringLiteral("DROP TRIGGER calibration_records_closed_update"));
    ChainClosedRecords(db);
    transaction.Commit();
}

const QString& SealedRegister() {
    static QTemporaryDir folder;
    static const QString path = [] {
        const QString kept = qEnvironmentVariable("MIRELON_BENCH_CHAIN_FILE");
        const QString file = kept.isEmpty() ? folder.filePath(QStringLiteral("registre.sqlite")) : kept;
        if (!QFileInfo::exists(file)) {
            const int rounds = qEnvironmentVariableIntValue("MIRELON_BENCH_CHAIN_ROUNDS");
            GenerateRegister(file, rounds > 0 ? rounds : kBenchChecksPerInstrument);
            Seal(file);
        }
        return file;
    }();
    return path;
}

void BM_CheckChain(benchmark::State& state) {
    qint64 records = 0;
    for (auto _ : state) {
        const ChainCheck check = CheckRecordsFile(SealedRegister());
        if (!check.faults.empty() || !check.gaps.empty()) {
            state.SkipWithError("the generated chain does not hold");
            return;
        }
        benchmark::DoNotOptimize(check.lastDigest);
    }
    {
        RecordsDatabase db(SealedRegister());
        records = ClosedCount(db.Connection());
    }
    state.counters["records"] = static_cast<double>(records);
}
BENCHMARK(BM_CheckChain)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    SealedRegister();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
