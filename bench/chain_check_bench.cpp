// SPDX-License-Identifier: MIT
// The check of the chain of closed records (what `mirelon --verify-records` runs) on the benchmarks'
// sealed register: 100,000 records by default, --bench_records=1000000 for a plant's. With
// MIRELON_BENCH_CHAIN_FILE, the register is copied there and kept, for measuring the command itself
// (its peak memory under /usr/bin/time -v).
#include "RecordsBenchData.h"

#include "checks/ChainVerification.h"
#include "checks/RecordChain.h"
#include "database/RecordsDatabase.h"

#include <QCoreApplication>
#include <QFile>
#include <benchmark/benchmark.h>

using namespace mirelon;

namespace {

void BM_CheckChain(benchmark::State& state) {
    for (auto _ : state) {
        const ChainCheck check = CheckRecordsFile(BenchRegisterPath());
        if (!check.faults.empty() || !check.gaps.empty()) {
            state.SkipWithError("the generated chain does not hold");
            return;
        }
        benchmark::DoNotOptimize(check.lastDigest);
    }
    RecordsDatabase db(BenchRegisterPath());
    state.counters["records"] = static_cast<double>(ClosedCount(db.Connection()));
    const QString kept = qEnvironmentVariable("MIRELON_BENCH_CHAIN_FILE");
    if (!kept.isEmpty()) {
        QFile::remove(kept);
        QFile::copy(BenchRegisterPath(), kept);
    }
}
BENCHMARK(BM_CheckChain)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    return RunRecordsBenchmarks(argc, argv, false);
}
