// SPDX-License-Identifier: MIT
// What the calibration sheet records besides its readings: the reference standard the check is made
// with, chosen among the register's, the day's ambient temperature and humidity, and the procedure
// followed. Each choice and each committed field is handed on as a draft change; a condition that is
// not a number is marked where it is typed, and closing is refused until it is put right.
#pragma once

#include "checkrules/ClosingCheck.h"
#include "checks/DraftChange.h"
#include "checks/Record.h"

#include <QObject>

#include <functional>
#include <vector>

class QGridLayout;
class QLineEdit;
class QWidget;

namespace mirelon {

class StandardCombo;

// Its captions and fields take three rows of the sheet's grid, in its caption and field columns.
class CheckConditions : public QObject {
    Q_OBJECT

public:
    CheckConditions(QWidget& panel, QGridLayout& grid, int firstRow);

    // Asked for the register's standards each time the choice opens.
    void SetStandardsSource(std::function<std::vector<ReferenceStandard>()> source);
    void SetOnChange(std::function<void(const DraftChange&)> onChange);

    // The record's standard and texts, without a change.
    void Show(const Record& record);
    void Clear();
    // Every text and the standard as they stand, for the first save of a new instrument's draft.
    std::vector<DraftChange> Changes() const;
    bool HoldsTypedText() const;
    // The chosen standard and the texts as they stand, in place of the record's.
    void PutInto(Record& record) const;
    // Adds the standard and the conditions to what closing requires.
    void AddTo(ClosingInputs& inputs) const;
    std::vector<QLineEdit*> Fields() const;
    void SetEnabled(bool enabled);

private:
    void Commit(RecordCondition condition, QLineEdit* field);
    void MarkConditions();

    StandardCombo* standard_ = nullptr;
    QLineEdit* ambientTemperature_ = nullptr;
    QLineEdit* humidity_ = nullptr;
    QLineEdit* procedure_ = nullptr;
    std::function<void(const DraftChange&)> onChange_;
};

} // namespace mirelon
