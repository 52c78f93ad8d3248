// SPDX-License-Identifier: MIT
// What the calibration sheet records besides its readings: the reference standard the check is made
// with, chosen among the register's, the day's ambient temperature and humidity, and the procedure
// followed. Each choice and each committed field is handed on as a draft change; a condition that is
// not a number is marked where it is typed, and closing is refused until it is put right.
#pragma once

#include "checks/DraftChange.h"
#include "session/CheckEntries.h"

#include <QObject>

#include <functional>
#include <vector>

class QGridLayout;
class QLineEdit;
class QWidget;

namespace mirelon {

class StandardCombo;

// Its captions and fields take the three rows under those the sheet's grid holds so far, in its
// caption and field columns.
class CheckConditions : public QObject {
    Q_OBJECT

public:
    CheckConditions(QWidget& panel, QGridLayout& grid);

    // Asked for the register's standards each time the choice opens.
    void SetStandardsSource(std::function<std::vector<ReferenceStandard>()> source);

    // The standard and the texts of the entries, without a change.
    void Show(const CheckEntries& entries);
    // The chosen standard and the texts as they stand; the technician is left as it was.
    void PutInto(CheckEntries& entries) const;
    std::vector<QLineEdit*> Fields() const;
    void SetEnabled(bool enabled);

signals:
    // A choice, or a field committed.
    void committed(const mirelon::DraftChange& change);
    // Any text or the choice changed, committed or not.
    void edited();

private:
    void MarkConditions();

    StandardCombo* standard_ = nullptr;
    QLineEdit* ambientTemperature_ = nullptr;
    QLineEdit* humidity_ = nullptr;
    QLineEdit* procedure_ = nullptr;
};

} // namespace mirelon
