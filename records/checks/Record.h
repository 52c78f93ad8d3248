// SPDX-License-Identifier: MIT
// One calibration record as stored: a draft being typed or a closed, numbered record, with the loop
// copied from its instrument and, at each set point, the texts exactly as typed.
#pragma once

#include "calibration/CalibrationSheet.h"
#include "checks/ReadingProvenance.h"
#include "instruments/Instrument.h"
#include "standards/ReferenceStandard.h"

#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

namespace mirelon {

enum class RecordStatus { Draft, Closed };

// A record and the version of it its holder last saw: a save over a newer version is refused.
struct RecordKey {
    qint64 id = 0;
    qint64 version = 0;
};

// A point's expanded uncertainty and decision in one phase, as the closing worked them out; none in
// a draft, for a missing reading, and in records closed before they were kept.
struct PointJudgement {
    std::optional<double> expanded;      // U, output unit
    std::optional<double> percentOfSpan; // U%, as worked out
    std::optional<Decision> decision;
};

struct RecordPoint {
    SetPoint point;
    // None while the set point's own input applies.
    std::optional<QString> appliedText;
    QString asFoundText;
    // The as-found text when the instrument was left as found.
    QString asLeftText;
    // The errors as shown, in percent of the output span; none where they cannot be formed.
    std::optional<double> asFoundError;
    std::optional<double> asLeftError;
    PointJudgement asFound;
    PointJudgement asLeft;
    // Where each reading was captured from; none for a typed reading. The as-found one when the
    // instrument was left as found.
    std::optional<ReadingProvenance> asFoundProvenance;
    std::optional<ReadingProvenance> asLeftProvenance;
};

struct Record {
    RecordKey key;
    qint64 instrumentId = 0;
    RecordStatus status = RecordStatus::Draft;
    QString reportNumber;
    std::optional<qint64> correctsId;
    QString correctsReportNumber;
    // Why a correction was made; empty for any other record.
    QString correctionReason;
    QDateTime startedAt;
    QDateTime closedAt;
    QString technician;
    // "Sans réglage": found within tolerance and not adjusted, so as left is as found.
    bool withoutAdjustment = false;
    // As typed; none while the instrument's tolerance applies.
    std::optional<QString> toleranceText;
    // The number the tolerance reads as; none when its text is not a positive number or zero.
    std::optional<double> tolerance;
    InstrumentLoop loop;
    // The reference standard the check is made with: the register's while a draft, as it stood at
    // the closing once closed; none while not chosen, and in records closed before standards were kept.
    std::optional<ReferenceStandard> standard;
    // The instrument's, as the register has it while a draft and as it was at the closing once
    // closed; blank, and simple acceptance, in records closed before they were kept.
    InstrumentIdentity identity;
    // The day's conditions and the procedure followed, as typed; empty while not given.
    QString ambientTemperature;
    QString humidity;
    QString procedure;
    std::vector<RecordPoint> points;
    // Judged when closed.
    std::optional<Verdict> asFoundVerdict;
    std::optional<Verdict> asLeftVerdict;
    // Sealed when closed: the chain's digest of its content and of the record closed before it.
    QString digest;
};

} // namespace mirelon
