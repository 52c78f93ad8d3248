// SPDX-License-Identifier: MIT
// Speed of the register window offscreen on the bench register (RecordsBenchData.h): opening it until its
// first rows are painted, and one keystroke in "Rechercher" with the repaint of the list it filters.
#include "RecordsBenchData.h"

#include "database/RecordsDatabase.h"
#include "registerwindow/RegisterWindow.h"

#include <QApplication>
#include <QLineEdit>
#include <QPixmap>
#include <QTest>

#include <benchmark/benchmark.h>

namespace {

// Range 0: the file already in use by the program; 1: the session's first need of it, the file
// checked and opened as well.
void BM_RegisterWindowFirstPaint(benchmark::State& state) {
    const bool firstNeed = state.range(0) == 1;
    auto db = std::make_unique<mirelon::RecordsDatabase>(BenchRegisterPath());
    db->ReadConnection();
    for (auto _ : state) {
        if (firstNeed) {
            state.PauseTiming();
            db = std::make_unique<mirelon::RecordsDatabase>(BenchRegisterPath());
            state.ResumeTiming();
        }
        mirelon::RegisterWindow window(*db);
        window.show();
        const QPixmap painted = window.grab();
        benchmark::DoNotOptimize(painted.cacheKey());
        state.PauseTiming();
        window.hide();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RegisterWindowFirstPaint)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A tag, a place and a word typed a character at a time and erased, each key with its repaint.
void BM_RegisterWindowKeystroke(benchmark::State& state) {
    mirelon::RecordsDatabase db(BenchRegisterPath());
    mirelon::RegisterWindow window(db);
    window.show();
    QCoreApplication::processEvents();
    auto* search = window.findChild<QLineEdit*>(QStringLiteral("Ed_Search"));
    const QString typed = QStringLiteral("PT-0421zone 17pression");
    std::vector<std::pair<Qt::Key, QString>> keys;
    for (const QChar c : typed) {
        keys.emplace_back(Qt::Key_unknown, QString(c));
    }
    keys.insert(keys.end(), typed.size(), {Qt::Key_Backspace, QString()});
    std::size_t next = 0;
    for (auto _ : state) {
        const auto& [key, text] = keys[next++ % keys.size()];
        if (key == Qt::Key_Backspace) {
            QTest::keyClick(search, Qt::Key_Backspace);
        } else {
            QTest::keyClicks(search, text);
        }
        QCoreApplication::processEvents(); // delivers the repaint the keystroke scheduled
    }
}
BENCHMARK(BM_RegisterWindowKeystroke)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    return RunRecordsBenchmarks(argc, argv, false);
}
