// SPDX-License-Identifier: MIT
// An instrument of the register: the loop it is checked on, its tolerance and calibration interval,
// and the summary of its latest closed check.
#pragma once

#include "calibration/LoopCheck.h"
#include "duedates/InstrumentState.h"
#include "instruments/InstrumentReading.h"
#include "uncertainty/DecisionRule.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <optional>

namespace mirelon {

// What a record copies of its instrument, and keeps as it was once closed.
struct InstrumentLoop {
    QString tag;
    QString description;
    QString location;
    Scales scales{0.0, 100.0, 0.0, 100.0};
    QString inputUnit;
    QString outputUnit;
    CheckPoints points = CheckPoints::Five;
    bool roundTrip = false;
    TransferFunction transfer;
};

// What a certificate names of the instrument and whose it is, and the rule its verdicts are decided
// under; a record copies them when it is closed.
struct InstrumentIdentity {
    QString customer;
    QString manufacturer;
    QString model;
    QString serialNumber;
    DecisionRule rule = DecisionRule::Simple;
    bool operator==(const InstrumentIdentity&) const = default;
};

// What the instrument dialog edits.
struct InstrumentFields {
    InstrumentLoop loop;
    InstrumentIdentity identity;
    double tolerancePercentSpan = 0.5;
    int intervalMonths = 12;
    // « Lecture »: typed, or read from the control system.
    InstrumentReading reading = {};
};

struct Instrument {
    qint64 id = 0;
    InstrumentFields fields;
    bool retired = false;
    // The closing time of the latest check (a correction stands in the place of what it corrects);
    // null when never checked.
    QDateTime lastCalibrated;
    std::optional<QDate> nextDue;
    // The latest check's as-left verdict.
    bool lastConforming = true;

    InstrumentState State(QDate today) const;
};

std::chrono::year_month_day CivilDate(QDate date);
QDate ToQDate(std::chrono::year_month_day date);

// 5 or 11, as the files and views count points.
int PointCount(CheckPoints points);
CheckPoints PointsOfCount(int count);

} // namespace mirelon
