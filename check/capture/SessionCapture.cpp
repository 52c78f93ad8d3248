// SPDX-License-Identifier: MIT
#include "capture/SessionCapture.h"

#include "capture/AppliedSignal.h"
#include "capture/AutomaticRun.h"
#include "capture/LinkSettings.h"
#include "modbus/ModbusReader.h"
#include "scpi/ScpiLink.h"
#include "session/CheckSession.h"
#include "session/SessionQuestions.h"

namespace mirelon {

namespace {

SheetColumn ReadingColumn(Phase phase) {
    return phase == Phase::Before ? SheetColumn::ReadingBefore : SheetColumn::ReadingAfter;
}

std::optional<std::size_t> RowOf(const CalibrationSheet& sheet, const SetPoint& point) {
    for (std::size_t row = 0; row < sheet.RowCount(); ++row) {
        if (sheet.Point(row).percent == point.percent && sheet.Point(row).descending == point.descending) {
            return row;
        }
    }
    return std::nullopt;
}

template <typename Link> void Drop(QPointer<Link>& link) {
    if (link) {
        link->disconnect();
        link->deleteLater();
    }
    link = nullptr;
}

} // namespace

SessionCapture::SessionCapture(CheckSession& session, SessionQuestions& questions, QObject* parent)
    : QObject(parent), session_(session), questions_(questions) {
    // A reading under way belongs to the loop it was asked for, and to a record that takes it.
    connect(&session_, &CheckSession::loopAboutToChange, this, &SessionCapture::Abort);
    connect(&session_, &CheckSession::stateChanged, this, [this] {
        if (Busy() && !Available()) {
            Abort();
        }
    });
}

SessionCapture::~SessionCapture() {
    Abort();
}

bool SessionCapture::Available() const {
    const SheetDraft& draft = session_.Draft();
    if (draft.Closed()) {
        return false;
    }
    const std::optional<ReferenceStandard>& standard = session_.Entries().standard;
    return session_.InstrumentReadingSettings().kind == InstrumentReading::Kind::ModbusTcp ||
           (standard && standard->link.kind != StandardLink::Kind::None);
}

bool SessionCapture::MayFill(Phase phase) const {
    return !Busy() && Available() && session_.Sheet().IsEditableAt(ReadingColumn(phase));
}

void SessionCapture::Capture(std::size_t row, Phase phase) {
    if (!MayFill(phase) || row >= session_.Sheet().RowCount()) {
        return;
    }
    FollowSettings();
    pending_ = Target{session_.Sheet().Point(row), phase};
    emit busyChanged();
    Reader()->capture();
}

void SessionCapture::RunPhase(Phase phase) {
    if (!MayFill(phase)) {
        return;
    }
    const CalibrationSheet& sheet = session_.Sheet();
    std::vector<std::size_t> rows;
    bool filled = false;
    for (std::size_t row = 0; row < sheet.RowCount(); ++row) {
        rows.push_back(row);
        filled = filled || !sheet.Reading(row, phase).empty();
    }
    if (filled && !questions_.ReplaceFilledReadings()) {
        std::erase_if(rows, [&](std::size_t row) { return !sheet.Reading(row, phase).empty(); });
    }
    if (rows.empty()) {
        return;
    }
    FollowSettings();
    ScpiLink* source = standard_ && standard_->hasSourceCommand() ? standard_.data() : nullptr;
    QList<double> applied;
    runTargets_.clear();
    for (std::size_t row : rows) {
        std::optional<double> signal = 0.0;
        if (source) {
            try {
                signal = SignalToApply(sheet, row);
            } catch (const Exception& outOfRange) {
                questions_.ShowFailure(outOfRange);
                return;
            }
        }
        if (!signal) {
            questions_.ShowFailure(
                Exception(QStringLiteral(
                              "Le point à %1 % n'a pas d'entrée appliquée lisible : l'étalonnage automatique "
                              "ne démarre pas.")
                              .arg(QString::fromStdU16String(sheet.NumberTextOf(sheet.Point(row).percent)))
                              .toStdString()));
            return;
        }
        applied.append(*signal);
        runTargets_.push_back({sheet.Point(row), phase});
    }
    auto* run = new AutomaticRun(source, Reader(), applied, this);
    run_ = run;
    connect(run, &AutomaticRun::pointCaptured, this, [this](int index, const CapturedReading& reading) {
        if (!Commit(runTargets_.at(static_cast<std::size_t>(index)), reading) && run_) {
            run_->stop();
        }
    });
    connect(run, &AutomaticRun::finished, this, &SessionCapture::RunEnded);
    connect(run, &AutomaticRun::failed, this, [this](int, const QString& message) {
        RunEnded();
        Fail(message);
    });
    emit busyChanged();
    run->start();
}

void SessionCapture::Stop() {
    if (run_) {
        run_->stop();
    }
}

void SessionCapture::Abort() {
    if (!Busy()) {
        return;
    }
    // The links drop their connections with them, so that nothing late is taken for an answer.
    pending_.reset();
    if (run_) {
        run_->stop();
        run_->disconnect(this);
        run_->deleteLater();
        run_ = nullptr;
    }
    DropLinks();
    emit busyChanged();
}

void SessionCapture::FollowSettings() {
    const std::optional<ReferenceStandard>& standard = session_.Entries().standard;
    const std::optional<StandardLink> link = standard && standard->link.kind != StandardLink::Kind::None
                                                 ? std::optional(standard->link)
                                                 : std::nullopt;
    const QString name = standard ? standard->identifier : QString();
    const InstrumentReading reading = session_.InstrumentReadingSettings();
    const QString tag = session_.Draft().Tag();
    if (link == standardLink_ && name == standardName_ && reading == instrumentReading_ && tag == tag_) {
        return;
    }
    DropLinks();
    standardLink_ = link;
    standardName_ = name;
    instrumentReading_ = reading;
    tag_ = tag;
    if (link) {
        standard_ = new ScpiLink(ScpiSettingsOf(*standard), this);
    }
    if (reading.kind == InstrumentReading::Kind::ModbusTcp) {
        controlSystem_ = new ModbusReader(ModbusSettingsOf(tag, reading), this);
    }
    connect(Reader(), &ReadingSource::captured, this, &SessionCapture::Captured);
    connect(Reader(), &ReadingSource::failed, this, &SessionCapture::Failed);
}

ReadingSource* SessionCapture::Reader() const {
    return controlSystem_ ? static_cast<ReadingSource*>(controlSystem_.data()) : standard_.data();
}

void SessionCapture::DropLinks() {
    Drop(standard_);
    Drop(controlSystem_);
    standardLink_.reset();
    standardName_.clear();
    instrumentReading_ = {};
    tag_.clear();
}

void SessionCapture::Captured(const CapturedReading& reading) {
    if (const std::optional<Target> target = std::exchange(pending_, std::nullopt)) {
        emit busyChanged();
        Commit(*target, reading);
    }
}

void SessionCapture::Failed(const QString& message) {
    if (std::exchange(pending_, std::nullopt)) {
        emit busyChanged();
        Fail(message);
    }
}

bool SessionCapture::Commit(const Target& target, const CapturedReading& reading) {
    const std::optional<std::size_t> row = RowOf(session_.Sheet(), target.point);
    if (!row) {
        return false;
    }
    const ReadingProvenance::Source source =
        controlSystem_ ? ReadingProvenance::Source::Modbus : ReadingProvenance::Source::Scpi;
    if (source == ReadingProvenance::Source::Scpi) {
        session_.KeepStandardIdentity(reading.capturedFrom);
    }
    session_.CommitCaptured(*row, target.phase, CapturedText(reading, session_.Sheet().Separators()),
                            ProvenanceOf(reading, source));
    emit readingCommitted(*row, target.phase);
    // A reading the records could not take waits on screen; the next would only join it.
    return !session_.RetryOffered();
}

void SessionCapture::RunEnded() {
    if (run_) {
        run_->disconnect(this);
        run_->deleteLater();
        run_ = nullptr;
        emit busyChanged();
    }
}

void SessionCapture::Fail(const QString& message) {
    questions_.ShowFailure(Exception(message.toStdString()));
}

} // namespace mirelon
