// SPDX-License-Identifier: MIT
// Linked into each start-up probe: ends the program right after its first window has painted and
// prints how long that took since the launcher's stamp (MIRELON_LAUNCH_NS, on the monotonic clock).
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdio>

namespace {

void ReportAndQuit() {
    const QByteArray stamp = qgetenv("MIRELON_LAUNCH_NS");
    if (!stamp.isEmpty()) {
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        const long long elapsed = std::chrono::nanoseconds(now).count() - stamp.toLongLong();
        std::printf("first_paint_ns %lld\n", elapsed);
    }
    QCoreApplication::quit();
}

// Sees every event of the program; a window's paint event starts the painting of its whole tree,
// so a zero timer set there fires once that painting, flush included, is over.
class FirstPaintWatch : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow()) {
            QCoreApplication::instance()->removeEventFilter(this);
            QTimer::singleShot(0, this, &ReportAndQuit);
        }
        return false;
    }
};

void InstallFirstPaintWatch() {
    QCoreApplication* app = QCoreApplication::instance();
    app->installEventFilter(new FirstPaintWatch(app));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallFirstPaintWatch)
