// SPDX-License-Identifier: MIT
#include "sensorwindow/SensorWindow.h"

#include "marks/FieldMark.h"
#include "qttext/LocaleSeparators.h"
#include "sensorwindow/SensorNumbers.h"
#include "skins/TsLabel.h"
#include "skins/TsPanel.h"
#include "skins/TsSkinManager.h"

#include <QClipboard>
#include <QComboBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace mirelon {

namespace {

constexpr std::array kFields{SensorField::Temperature, SensorField::Signal, SensorField::ColdJunction};
constexpr std::array kTableFields{TableField::Start, TableField::End, TableField::Step};
constexpr const char* kTableFieldNames[] = {"Ed_TableStart", "Ed_TableEnd", "Ed_TableStep"};
constexpr const char* kTableDefaults[] = {"0", "100", "10"};

std::size_t Index(auto field) {
    return static_cast<std::size_t>(field);
}

// A field named for tests and, by its caption's text, for screen readers.
QLineEdit* NewField(QWidget* parent, const QString& objectName, QLabel& caption) {
    auto* field = new QLineEdit(parent);
    field->setObjectName(objectName);
    field->setAccessibleName(caption.text());
    caption.setBuddy(field);
    return field;
}

QString SensorName(SensorType sensor) {
    const std::string_view name = TraitsOf(sensor).name;
    return Capitalised(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
}

} // namespace

SensorWindow::SensorWindow(QWidget* parent) : QWidget(parent, Qt::Window), fields_(LocaleSeparators()) {
    setObjectName(QStringLiteral("SensorWindow"));
    setWindowTitle(QStringLiteral("Capteurs de température - Mirelon"));
    setAccessibleName(QStringLiteral("Capteurs de température"));
    TsSkinManager::ApplyToForm(this);
    auto* layout = new QVBoxLayout(this);
    // Created in the order Tab visits them: the conversion, then the table.
    layout->addWidget(BuildConversionPanel());
    layout->addWidget(BuildTablePanel());
    layout->addStretch(1);
    rows_[Index(SensorField::Temperature)].edit->setFocus();
    ShowFields();
    ShowTable({});
}

QWidget* SensorWindow::BuildConversionPanel() {
    TsPanel* panel = TsPanel::Skinned(this, QStringLiteral("PANEL"));
    auto* grid = new QGridLayout(panel);
    auto* caption = new TsLabel(QStringLiteral("Capteur"), panel);
    sensor_ = new QComboBox(panel);
    sensor_->setObjectName(QStringLiteral("CB_Sensor"));
    sensor_->setAccessibleName(caption->text());
    caption->setBuddy(sensor_);
    for (const SensorType sensor : kSensorTypes) {
        sensor_->addItem(SensorName(sensor));
    }
    connect(sensor_, &QComboBox::currentIndexChanged, this, &SensorWindow::SensorChosen);
    grid->addWidget(caption, 0, 0);
    grid->addWidget(sensor_, 0, 1);
    const char* const names[] = {"Temperature", "Signal", "ColdJunction"};
    for (const SensorField field : kFields) {
        rows_[Index(field)] = AddFieldRow(*grid, field, names[Index(field)]);
    }
    grid->setColumnStretch(2, 1);
    return panel;
}

// The caption, the field ("Ed_<name>") and its range ("Lbl_<name>Range") on one line, the reason
// ("Lbl_<name>Reason") on the next.
SensorWindow::FieldRow SensorWindow::AddFieldRow(QGridLayout& grid, SensorField field, const char* name) {
    QWidget* panel = grid.parentWidget();
    auto* caption = new TsLabel(FieldLabel(field, fields_.Sensor()), panel);
    QLineEdit* edit = NewField(panel, QStringLiteral("Ed_%1").arg(QLatin1String(name)), *caption);
    edit->setText(fields_.State(field).text);
    connect(edit, &QLineEdit::textEdited, this, [this, field](const QString& text) { Typed(field, text); });
    auto* range = new TsLabel(panel);
    range->setObjectName(QStringLiteral("Lbl_%1Range").arg(QLatin1String(name)));
    QLabel* reason = NewReasonLabel(panel);
    reason->setObjectName(QStringLiteral("Lbl_%1Reason").arg(QLatin1String(name)));
    const int row = grid.rowCount();
    grid.addWidget(caption, row, 0);
    grid.addWidget(edit, row, 1);
    grid.addWidget(range, row, 2);
    grid.addWidget(reason, row + 1, 1, 1, 2);
    return {caption, edit, range, reason};
}

QWidget* SensorWindow::BuildTablePanel() {
    TsPanel* panel = TsPanel::Skinned(this, QStringLiteral("PANEL_LOW"));
    auto* column = new QVBoxLayout(panel);
    auto* line = new QHBoxLayout;
    for (const TableField field : kTableFields) {
        auto* caption = new TsLabel(TableFieldLabel(field), panel);
        QLineEdit* edit = NewField(panel, QString::fromLatin1(kTableFieldNames[Index(field)]), *caption);
        edit->setText(QString::fromLatin1(kTableDefaults[Index(field)]));
        tableFields_[Index(field)] = edit;
        line->addWidget(caption);
        line->addWidget(edit);
    }
    auto* copy = new QPushButton(QStringLiteral("Copier le tableau"), panel);
    copy->setObjectName(QStringLiteral("Btn_CopyTable"));
    copy->setAccessibleName(copy->text());
    connect(copy, &QPushButton::clicked, this, &SensorWindow::CopyTable);
    line->addWidget(copy);
    column->addLayout(line);
    tableReason_ = NewReasonLabel(panel);
    tableReason_->setObjectName(QStringLiteral("Lbl_TableReason"));
    tableStatus_ = new TsLabel(panel);
    tableStatus_->setObjectName(QStringLiteral("Lbl_TableStatus"));
    column->addWidget(tableReason_);
    column->addWidget(tableStatus_);
    return panel;
}

void SensorWindow::CopyTable() {
    const SensorTable table =
        MakeSensorTable(fields_, tableFields_[0]->text(), tableFields_[1]->text(), tableFields_[2]->text());
    if (!table.text.isEmpty()) {
        QGuiApplication::clipboard()->setText(table.text);
    }
    ShowTable(table);
}

void SensorWindow::SensorChosen(int index) {
    fields_.SetSensor(kSensorTypes[static_cast<std::size_t>(index)]);
    ShowFields();
}

void SensorWindow::Typed(SensorField field, const QString& text) {
    fields_.SetText(field, text);
    ShowFields();
}

// The field being typed in keeps its text, and with it the cursor. A reason takes room only when
// there is one.
void SensorWindow::ShowFields() {
    const SensorType sensor = fields_.Sensor();
    for (const SensorField field : kFields) {
        const FieldRow& row = rows_[Index(field)];
        const FieldState& state = fields_.State(field);
        if (row.edit->text() != state.text) {
            row.edit->setText(state.text);
        }
        row.caption->setText(FieldLabel(field, sensor));
        row.edit->setAccessibleName(row.caption->text());
        row.range->setText(fields_.RangeText(field));
        const QString reason = Capitalised(state.reason);
        MarkField(*row.edit, reason);
        row.reason->setText(reason);
        row.reason->setVisible(!reason.isEmpty());
    }
    const FieldRow& coldJunction = rows_[Index(SensorField::ColdJunction)];
    coldJunction.caption->setEnabled(fields_.HasColdJunction());
    coldJunction.edit->setEnabled(fields_.HasColdJunction());
}

void SensorWindow::ShowTable(const SensorTable& table) {
    for (const TableField field : kTableFields) {
        MarkField(*tableFields_[Index(field)], table.marked == field ? Capitalised(table.reason) : QString());
    }
    tableReason_->setText(Capitalised(table.reason));
    tableReason_->setVisible(!table.reason.isEmpty());
    const QString rows =
        table.rows == 1 ? QStringLiteral("1 ligne") : QStringLiteral("%1 lignes").arg(table.rows);
    tableStatus_->setText(table.text.isEmpty() ? QString() : QStringLiteral("Tableau copié : ") + rows);
    tableStatus_->setVisible(!table.text.isEmpty());
}

} // namespace mirelon
