// SPDX-License-Identifier: MIT
// The register the records benchmarks run on: by default 10,000 instruments and 100,000 closed
// calibrations of 5 to 21 points, every record sealed in the chain's order as the program seals
// them, written once into a file of a temporary folder (and the same register on a server), in bulk
// inside one transaction. The options --bench_instruments=N, --bench_records=N and
// --bench_points=5|11 (all loops of that many points; mixed by default) scale it.
#pragma once

#include <QString>

// The register's sizes, as the options gave them.
struct BenchSizes {
    int instruments = 10000;
    int records = 100000;
    // 0: a quarter of the loops each of 5 and 11 points, one way and round trip.
    int points = 0;
};
const BenchSizes& BenchRegisterSizes();

// The file, generated on the first call.
const QString& BenchRegisterPath();

// The same register on the PostgreSQL server that MIRELON_BENCH_POSTGRES names (a postgresql://
// URI), in a schema of its own dropped at the end; empty when no server is named.
const QString& BenchServerRegister();

// What a records benchmark's main does once its application object exists: the options read, the
// register generated (on the server too when asked) before any benchmark runs, so no measure counts
// its writing.
int RunRecordsBenchmarks(int argc, char** argv, bool onServerToo);
