// SPDX-License-Identifier: MIT
// The points of a phase run one after the other without a hand on the keyboard: at each, the
// standard sets the applied value (when it sources), waits its settling time, and the reading is
// captured. Each result is handed on as it comes; stop() ends the run after the point under way;
// the first fault ends it too, the points already handed on being the caller's to keep.
#pragma once

#include "capture/ReadingSource.h"

#include <QList>
#include <QMetaObject>
#include <QObject>

namespace mirelon {

class ScpiLink;

class AutomaticRun : public QObject {
    Q_OBJECT
public:
    // `source` may be null, or a standard without a source command: then the points are only read.
    // Both links outlive the run.
    AutomaticRun(ScpiLink* source, ReadingSource* reader, QList<double> appliedValues,
                 QObject* parent = nullptr);
    ~AutomaticRun() override;

    void start();
    void stop();
    bool running() const { return running_; }

signals:
    void pointCaptured(int index, const mirelon::CapturedReading& reading);
    // Every point done, or stopped when asked after `pointsDone` points.
    void finished(int pointsDone);
    // The fault at point `index`; the points before it were handed on.
    void failed(int index, const QString& message);

private:
    void nextPoint();
    void captured(const CapturedReading& reading);
    void fault(const QString& message);
    void end();

    ScpiLink* source_;
    ReadingSource* reader_;
    QList<double> appliedValues_;
    QList<QMetaObject::Connection> connections_;
    int index_ = 0;
    bool running_ = false;
    bool stopAsked_ = false;
};

} // namespace mirelon
