// SPDX-License-Identifier: MIT
// Speed of the records on the bench register (RecordsBenchData.h, 10,000 instruments and 100,000 sealed
// checks by default): saving one typed reading with its entry in the record's trail, the register's
// list up to its first rows, filtering it as the user types, and closing a check. Saving, the first
// rows and filtering run on a PostgreSQL server too, when MIRELON_BENCH_POSTGRES names one.
#include "RecordsBenchData.h"

#include "checks/DraftRecords.h"
#include "checks/RecordClosing.h"
#include "database/DatabaseFile.h"
#include "database/RecordsDatabase.h"
#include "instruments/InstrumentListModel.h"
#include "standards/StandardRegister.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

#include <optional>

using namespace mirelon;

namespace {

using Location = const QString& (*)();

// A run on the server is skipped when MIRELON_BENCH_POSTGRES names none.
bool Skipped(benchmark::State& state, Location location) {
    if (location().isEmpty()) {
        state.SkipWithError("MIRELON_BENCH_POSTGRES names no server");
        return true;
    }
    return false;
}

void BM_SaveTypedReading(benchmark::State& state, Location location) {
    if (Skipped(state, location)) {
        return;
    }
    RecordsDatabase db(location());
    DraftRecords drafts(db);
    RecordKey key = drafts.OpenDraft(BenchRegisterSizes().instruments / 2).key;
    const QString texts[] = {QStringLiteral("125.3"), QStringLiteral("124,8")};
    int typed = 0;
    for (auto _ : state) {
        drafts.Save(key, ReadingChange{{50, false}, Phase::Before, texts[typed++ % 2]});
    }
}
BENCHMARK_CAPTURE(BM_SaveTypedReading, file, &BenchRegisterPath)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_SaveTypedReading, server, &BenchServerRegister)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The register's window opening on a database the program already uses.
void BM_RegisterFirstRows(benchmark::State& state, Location location) {
    if (Skipped(state, location)) {
        return;
    }
    RecordsDatabase db(location());
    db.ReadConnection();
    for (auto _ : state) {
        InstrumentListModel model(db);
        model.Refresh();
        benchmark::DoNotOptimize(model.rowCount());
    }
}
BENCHMARK_CAPTURE(BM_RegisterFirstRows, file, &BenchRegisterPath)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RegisterFirstRows, server, &BenchServerRegister)->Unit(benchmark::kMillisecond);

// The first need of the session: the file inspected read-only, opened, then the list. Its pages are
// checked on a thread of their own, whose end the closing awaits outside the measure.
void BM_RegisterFirstRowsWithFileCheck(benchmark::State& state) {
    for (auto _ : state) {
        std::optional<RecordsDatabase> db(std::in_place, BenchRegisterPath());
        std::optional<InstrumentListModel> model(std::in_place, *db);
        model->Refresh();
        benchmark::DoNotOptimize(model->rowCount());
        state.PauseTiming();
        model.reset();
        db.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RegisterFirstRowsWithFileCheck)->Unit(benchmark::kMillisecond);

// Every page read, as the thread started by the open does it, off the user's path.
void BM_CheckEveryPage(benchmark::State& state) {
    for (auto _ : state) {
        CheckEveryPage(BenchRegisterPath());
    }
}
BENCHMARK(BM_CheckEveryPage)->Unit(benchmark::kMillisecond);

// One keystroke: the search typed one character further, on tags and on designations, then erased.
void BM_FilterKeystroke(benchmark::State& state, Location location) {
    if (Skipped(state, location)) {
        return;
    }
    RecordsDatabase db(location());
    InstrumentListModel model(db);
    model.Refresh();
    QStringList keystrokes;
    for (const QString& word :
         {QStringLiteral("PT-0421"), QStringLiteral("zone 17"), QStringLiteral("pression")}) {
        for (qsizetype length = 1; length <= word.size(); ++length) {
            keystrokes << word.left(length);
        }
        keystrokes << QString();
    }
    qsizetype next = 0;
    for (auto _ : state) {
        model.SetFilterText(keystrokes[next++ % keystrokes.size()]);
        benchmark::DoNotOptimize(model.rowCount());
    }
}
BENCHMARK_CAPTURE(BM_FilterKeystroke, file, &BenchRegisterPath)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FilterKeystroke, server, &BenchServerRegister)->Unit(benchmark::kMillisecond);

// The keystrokes of a rare match, which few instruments contain: a tag typed to its last digits.
void BM_FilterRareKeystroke(benchmark::State& state, Location location) {
    if (Skipped(state, location)) {
        return;
    }
    RecordsDatabase db(location());
    InstrumentListModel model(db);
    model.Refresh();
    const QString keystrokes[] = {QStringLiteral("PT-042"), QStringLiteral("PT-0421")};
    int next = 0;
    for (auto _ : state) {
        model.SetFilterText(keystrokes[next++ % 2]);
        benchmark::DoNotOptimize(model.rowCount());
    }
}
BENCHMARK_CAPTURE(BM_FilterRareKeystroke, file, &BenchRegisterPath)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FilterRareKeystroke, server, &BenchServerRegister)->Unit(benchmark::kMillisecond);

// Closing a filled check at the end of the register's closed ones: the chain's last digest found,
// the record's canonical text read back and sealed. Filling the draft is not measured.
void BM_CloseRecord(benchmark::State& state) {
    RecordsDatabase db(BenchRegisterPath());
    DraftRecords drafts(db);
    StandardRegister standards(db);
    const std::vector<ReferenceStandard> registered = standards.List();
    const qint64 standard =
        registered.empty()
            ? standards.Create({0, QStringLiteral("ET-BANC"), {}, {}, QDate(2099, 12, 31), {}, {}}).id
            : registered.front().id;
    qint64 instrument = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const Record draft = drafts.OpenDraft(++instrument % BenchRegisterSizes().instruments + 1);
        RecordKey key = draft.key;
        std::vector<DraftChange> changes{TechnicianChange{QStringLiteral("A. Roux")},
                                         StandardChange{standard}};
        for (const RecordPoint& p : draft.points) {
            changes.push_back(ReadingChange{p.point, Phase::Before, QStringLiteral("1")});
            changes.push_back(ReadingChange{p.point, Phase::After, QStringLiteral("1")});
        }
        drafts.Save(key, changes);
        state.ResumeTiming();
        CloseRecord(db, key, QString()); // a file asks for no password
    }
}
BENCHMARK(BM_CloseRecord)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    return RunRecordsBenchmarks(argc, argv, true);
}
