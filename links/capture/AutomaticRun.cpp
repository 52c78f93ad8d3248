// SPDX-License-Identifier: MIT
#include "capture/AutomaticRun.h"

#include "scpi/ScpiLink.h"

#include <utility>

namespace mirelon {

AutomaticRun::AutomaticRun(ScpiLink* source, ReadingSource* reader, QList<double> appliedValues,
                           QObject* parent)
    : QObject(parent), source_(source && source->hasSourceCommand() ? source : nullptr), reader_(reader),
      appliedValues_(std::move(appliedValues)) {}

AutomaticRun::~AutomaticRun() {
    end();
}

void AutomaticRun::start() {
    if (running_) {
        return;
    }
    running_ = true;
    stopAsked_ = false;
    index_ = 0;
    connections_ << connect(reader_, &ReadingSource::captured, this, &AutomaticRun::captured)
                 << connect(reader_, &ReadingSource::failed, this, &AutomaticRun::fault);
    if (source_) {
        connections_ << connect(source_, &ScpiLink::sourceApplied, reader_, &ReadingSource::capture);
        // One link that both sources and reads tells its faults once.
        if (static_cast<ReadingSource*>(source_) != reader_) {
            connections_ << connect(source_, &ReadingSource::failed, this, &AutomaticRun::fault);
        }
    }
    nextPoint();
}

void AutomaticRun::stop() {
    stopAsked_ = true;
}

void AutomaticRun::nextPoint() {
    if (index_ >= appliedValues_.size() || stopAsked_) {
        end();
        emit finished(index_);
        return;
    }
    if (source_) {
        source_->applySource(appliedValues_[index_]);
    } else {
        reader_->capture();
    }
}

void AutomaticRun::captured(const CapturedReading& reading) {
    const int index = index_++;
    emit pointCaptured(index, reading);
    if (running_) {
        nextPoint();
    }
}

void AutomaticRun::fault(const QString& message) {
    end();
    emit failed(index_, message);
}

void AutomaticRun::end() {
    running_ = false;
    for (const QMetaObject::Connection& connection : std::as_const(connections_)) {
        disconnect(connection);
    }
    connections_.clear();
}

} // namespace mirelon
