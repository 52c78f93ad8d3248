// SPDX-License-Identifier: MIT
// The temperature sensor window beside the main window: a sensor, a temperature and its signal, each
// converting the other as it is typed, the cold junction of a thermocouple and every field's valid
// range. A value that is wrong marks its own field with the reason, never an error box. "Copier le
// tableau" copies temperatures and signals from a start to an end by a step. It reads nothing of the
// main window; its rules live in SensorFields and MakeSensorTable.
#pragma once

#include "sensorwindow/SensorFields.h"
#include "sensorwindow/SensorTable.h"

#include <QWidget>

#include <array>

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;

namespace mirelon {

class SensorWindow : public QWidget {
    Q_OBJECT

public:
    explicit SensorWindow(QWidget* parent = nullptr);

    const SensorFields& Fields() const { return fields_; }
    // Copies the table, or says in the window why it cannot.
    void CopyTable();

private:
    struct FieldRow {
        QLabel* caption;
        QLineEdit* edit;
        QLabel* range;
        QLabel* reason;
    };

    QWidget* BuildConversionPanel();
    QWidget* BuildTablePanel();
    FieldRow AddFieldRow(QGridLayout& grid, SensorField field, const char* name);
    void SensorChosen(int index);
    void Typed(SensorField field, const QString& text);
    void ShowFields();
    void ShowTable(const SensorTable& table);

    SensorFields fields_;
    QComboBox* sensor_ = nullptr;
    std::array<FieldRow, 3> rows_{};
    std::array<QLineEdit*, 3> tableFields_{};
    QLabel* tableReason_ = nullptr;
    QLabel* tableStatus_ = nullptr;
};

} // namespace mirelon
