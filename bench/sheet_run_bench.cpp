// SPDX-License-Identifier: MIT
// The calibration sheet during an automatic check against the simulated calibrator on the loopback
// interface: from a key that moves the table's current cell to the repaint it schedules, with the
// run's exchanges, settling and commits going on in the same event loop, to be kept under 16 ms.
#include "InstrumentPeers.h"
#include "SheetRecordsForm.h"

#include "database/RecordsDatabase.h"
#include "instruments/InstrumentRegister.h"
#include "standards/StandardRegister.h"

#include <QElapsedTimer>
#include <QPushButton>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

using namespace mirelon;

// A 21-point round trip, each point set and settled for 50 ms: a run lasts over a second a phase.
void Register(const QString& path, quint16 port) {
    RecordsDatabase records(path);
    InstrumentFields transmitter;
    transmitter.loop.tag = QStringLiteral("PT-101");
    transmitter.loop.scales = {4, 20, 0, 250};
    transmitter.loop.points = CheckPoints::Eleven;
    transmitter.loop.roundTrip = true;
    InstrumentRegister(records).Create(transmitter);
    ReferenceStandard calibrator;
    calibrator.identifier = QStringLiteral("CAL-01");
    calibrator.dueDate = QDate(2099, 12, 31);
    calibrator.link.kind = StandardLink::Kind::ScpiTcp;
    calibrator.link.host = QStringLiteral("127.0.0.1");
    calibrator.link.port = port;
    calibrator.link.measureCommand = QStringLiteral("MEAS:CURR:DC?");
    calibrator.link.sourceCommand = QStringLiteral("SOUR:CURR {valeur}");
    calibrator.link.settleSeconds = 0.05;
    StandardRegister(records).Create(calibrator);
}

// Says when the widget has painted.
class PaintWatch : public QObject {
public:
    bool painted = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        painted = painted || event->type() == QEvent::Paint;
        return QObject::eventFilter(watched, event);
    }
};

// Between two keys the run goes on for a few milliseconds, untimed, so that the keys fall all along
// it. The run counts the keys pressed while no run was under way in "idle" (anything but 0 means some
// timings missed the run), the readings it committed meanwhile in "points", the slowest key's time
// in "slowest_us" and the error boxes in "errors".
void BM_SheetRepaintDuringRun(benchmark::State& state) {
    TcpInstrument instrument;
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("registre.sqlite"));
    Register(path, instrument.port());
    SheetRecordsForm f(path);
    f.TypeLine("Ed_Tag", QStringLiteral("PT-101"));
    f.ChooseFirstStandard();
    auto* table = f.InSheet<QTableView>("Table");
    auto* automatic = f.InSheet<QPushButton>("Btn_AutomaticCheck");
    auto* stop = f.InSheet<QPushButton>("Btn_Stop");
    table->setFocus();
    table->setCurrentIndex(f.Cells()->index(0, 3));
    automatic->click();
    PaintWatch watch;
    table->viewport()->installEventFilter(&watch);
    bool down = true;
    int idle = 0;
    qint64 slowest = 0;
    const QStringList before = f.Column(3);
    for (auto _ : state) {
        state.PauseTiming();
        QTest::qWait(3);
        if (!stop->isEnabled()) {
            ++idle;
        }
        watch.painted = false;
        state.ResumeTiming();
        QElapsedTimer key;
        key.start();
        QTest::keyClick(table, down ? Qt::Key_Down : Qt::Key_Up);
        while (!watch.painted) {
            QCoreApplication::processEvents();
        }
        slowest = std::max(slowest, key.nsecsElapsed());
        down = !down;
    }
    int points = 0;
    const QStringList after = f.Column(3);
    for (qsizetype row = 0; row < after.size(); ++row) {
        points += after[row] != before[row] ? 1 : 0;
    }
    state.counters["idle"] = idle;
    state.counters["points"] = points;
    state.counters["slowest_us"] = static_cast<double>(slowest) / 1000;
    state.counters["errors"] = static_cast<double>(f.errors.Shown().size());
}
BENCHMARK(BM_SheetRepaintDuringRun)->Iterations(300)->UseRealTime()->Unit(benchmark::kMicrosecond);

} // namespace
