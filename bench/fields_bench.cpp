// SPDX-License-Identifier: MIT
// Speed of one Up-arrow step in a numeric spin field, including the repaint it schedules.
#include "fields/TAbNumSpin.h"

#include <QApplication>
#include <QKeyEvent>

#include <benchmark/benchmark.h>

namespace {

void BM_SpinUpArrowStep(benchmark::State& state) {
    mirelon::TAbNumSpin spin;
    spin.resize(97, 29);
    spin.EndLoading();
    spin.show();
    QApplication::setActiveWindow(&spin);
    spin.setFocus();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
        QApplication::sendEvent(&spin, &press);
        QCoreApplication::processEvents(); // delivers the scheduled repaint
    }
    benchmark::DoNotOptimize(spin.Model().Value());
}
BENCHMARK(BM_SpinUpArrowStep)->Unit(benchmark::kMicrosecond);

} // namespace
