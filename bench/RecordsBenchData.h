// SPDX-License-Identifier: MIT
// The register the records benchmarks run on: 10,000 instruments and 100,000 closed calibrations of
// 5 to 21 points, written once into a file of a temporary folder, in bulk inside one transaction.
#pragma once

#include <QString>

// The 10,000 instruments with `rounds` closed checks each, written into the file at `path`.
QString GenerateRegister(const QString& path, int rounds);

// The file, generated on the first call.
const QString& BenchRegisterPath();

// The same 10,000 instruments, without their past checks, on the PostgreSQL server that
// MIRELON_BENCH_POSTGRES names (a postgresql:// URI), in a schema of their own dropped at the end;
// empty when no server is named.
const QString& BenchServerRegister();

// What a records benchmark's main does once its application object exists: the register generated
// before any benchmark runs, so no measure counts its writing.
int RunRecordsBenchmarks(int argc, char** argv);

inline constexpr int kBenchInstruments = 10000;
inline constexpr int kBenchChecksPerInstrument = 10;
