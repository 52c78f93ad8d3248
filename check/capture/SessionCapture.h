// SPDX-License-Identifier: MIT
// The readings of a check's session captured from the instruments instead of typed: one cell at a
// time (« Acquérir »), or every point of a phase in order (« Étalonnage automatique »). A reading
// comes from the control system when the register reads the instrument over Modbus, otherwise from
// the chosen standard's measure command; a standard with a source command sets each point's applied
// input first. Each reading is committed through the session as it comes, with its provenance. All
// of it runs on the event loop: a request returns at once. A fault is told once through the
// session's questions and leaves the cell as it was; a run ends with it, its points done kept.
#pragma once

#include "calibration/CalibrationSheet.h"
#include "capture/AutomaticRun.h"
#include "capture/CapturedReading.h"
#include "instruments/InstrumentReading.h"
#include "modbus/ModbusReader.h"
#include "scpi/ScpiLink.h"
#include "standards/StandardLink.h"

#include <QObject>
#include <QPointer>

#include <optional>
#include <vector>

namespace mirelon {

class CheckSession;
class SessionQuestions;

class SessionCapture : public QObject {
    Q_OBJECT
public:
    SessionCapture(CheckSession& session, SessionQuestions& questions, QObject* parent = nullptr);
    ~SessionCapture() override;

    // Whether the sheet has an instrument to capture from and a record that takes readings.
    bool Available() const;
    // A capture or a run under way.
    bool Busy() const { return pending_.has_value() || Running(); }
    bool Running() const { return run_ != nullptr; }

    // The reading of the row in the phase, once captured.
    void Capture(std::size_t row, Phase phase);
    // Every point of the phase, in the sheet's order; where readings are there already, the person
    // is asked once whether to capture them again or only the empty points.
    void RunPhase(Phase phase);
    // The run ends after the point under way.
    void Stop();
    // Everything under way ends now, unanswered: the sheet goes, or shows another loop.
    void Abort();

signals:
    // A capture or a run began or ended.
    void busyChanged();
    void readingCommitted(std::size_t row, mirelon::Phase phase);

private:
    struct Target {
        SetPoint point;
        Phase phase = Phase::Before;
    };

    bool MayFill(Phase phase) const;
    // The links of the standard chosen and of the instrument shown, made again when either changed.
    void FollowSettings();
    ReadingSource* Reader() const;
    void DropLinks();
    void Captured(const CapturedReading& reading);
    void Failed(const QString& message);
    // True when the reading went into the records (or waits for a tag).
    bool Commit(const Target& target, const CapturedReading& reading);
    void RunEnded();
    void Fail(const QString& message);

    CheckSession& session_;
    SessionQuestions& questions_;
    std::optional<StandardLink> standardLink_;
    QString standardName_;
    InstrumentReading instrumentReading_;
    QString tag_;
    QPointer<ScpiLink> standard_;
    QPointer<ModbusReader> controlSystem_;
    std::optional<Target> pending_;
    QPointer<AutomaticRun> run_;
    std::vector<Target> runTargets_;
};

} // namespace mirelon
