// SPDX-License-Identifier: MIT
#include "standardswindow/StandardsWindow.h"

#include "database/RecordsFault.h"
#include "marks/FaultBand.h"
#include "registerwindow/StateColours.h"
#include "skins/TsSkinManager.h"
#include "standardswindow/StandardDialog.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace mirelon {

namespace {
enum Column { Identifier, Designation, Certificate, DueDate, ColumnCount };

// An expired certificate says so in words as well as in colour.
QTableWidgetItem* DueDateItem(const ReferenceStandard& standard) {
    const bool expired = standard.dueDate < QDate::currentDate();
    auto* item = new QTableWidgetItem(standard.dueDate.toString(Qt::ISODate) +
                                      (expired ? QStringLiteral(" (échu)") : QString()));
    if (expired) {
        const StateColours colours = ColoursOf(InstrumentState::Overdue);
        item->setBackground(colours.background);
        item->setForeground(colours.text);
    }
    return item;
}

} // namespace

StandardsWindow::StandardsWindow(RecordsDatabase& db, QWidget* parent)
    : QWidget(parent, Qt::Window), standards_(db), fault_(this) {
    setObjectName(QStringLiteral("StandardsWindow"));
    setWindowTitle(QStringLiteral("Étalons - Mirelon"));
    setAccessibleName(QStringLiteral("Étalons"));
    TsSkinManager::ApplyToForm(this);
    auto* layout = new QVBoxLayout(this);
    table_ = new QTableWidget(0, ColumnCount, this);
    table_->setObjectName(QStringLiteral("TW_Standards"));
    table_->setAccessibleName(QStringLiteral("Étalons"));
    table_->setHorizontalHeaderLabels({QStringLiteral("Identifiant"), QStringLiteral("Désignation"),
                                       QStringLiteral("N° de certificat"),
                                       QStringLiteral("Date d'échéance")});
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setTabKeyNavigation(false);
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setStretchLastSection(true);
    connect(table_, &QTableWidget::activated, this, &StandardsWindow::EditSelected);
    connect(table_, &QTableWidget::itemSelectionChanged, this,
            [this] { edit_->setEnabled(SelectedId() != 0); });
    layout->addWidget(table_, 1);
    layout->addWidget(fault_.Label());
    auto* buttons = new QHBoxLayout;
    QPushButton* create = NewNamedButton(this, QStringLiteral("Nouveau…"), "Btn_New");
    edit_ = NewNamedButton(this, QStringLiteral("Modifier…"), "Btn_Edit");
    edit_->setEnabled(false);
    connect(create, &QPushButton::clicked, this, &StandardsWindow::NewStandard);
    connect(edit_, &QPushButton::clicked, this, &StandardsWindow::EditSelected);
    buttons->addWidget(create);
    buttons->addWidget(edit_);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    resize(720, 360);
}

void StandardsWindow::Refresh() {
    const qint64 selected = SelectedId();
    try {
        shown_ = standards_.List();
    } catch (const RecordsFault& fault) {
        ShowFault(fault.Text());
        return;
    }
    fault_.Hide();
    table_->setRowCount(static_cast<int>(shown_.size()));
    for (int row = 0; row < table_->rowCount(); ++row) {
        const ReferenceStandard& standard = shown_[static_cast<std::size_t>(row)];
        table_->setItem(row, Identifier, new QTableWidgetItem(standard.identifier));
        table_->setItem(row, Designation, new QTableWidgetItem(standard.designation));
        table_->setItem(row, Certificate, new QTableWidgetItem(standard.certificate));
        table_->setItem(row, DueDate, DueDateItem(standard));
    }
    table_->resizeColumnsToContents();
    Select(selected);
}

void StandardsWindow::NewStandard() {
    OpenDialog(ReferenceStandard{});
}

void StandardsWindow::EditSelected() {
    const qint64 id = SelectedId();
    for (const ReferenceStandard& standard : shown_) {
        if (standard.id == id) {
            OpenDialog(standard);
        }
    }
}

// Modal to this window only, and without an event loop of its own.
void StandardsWindow::OpenDialog(const ReferenceStandard& shown) {
    auto* dialog = new StandardDialog(standards_, shown, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, [this, dialog] {
        Refresh();
        Select(dialog->SavedId());
    });
    dialog->open();
}

void StandardsWindow::Select(qint64 id) {
    for (std::size_t row = 0; row < shown_.size(); ++row) {
        if (shown_[row].id == id) {
            table_->selectRow(static_cast<int>(row));
            return;
        }
    }
    table_->clearSelection();
}

qint64 StandardsWindow::SelectedId() const {
    const int row = table_->currentRow();
    const bool selected =
        row >= 0 && row < static_cast<int>(shown_.size()) && table_->selectionModel()->isRowSelected(row, {});
    return selected ? shown_[static_cast<std::size_t>(row)].id : 0;
}

void StandardsWindow::ShowFault(const QString& message) {
    fault_.Show(message);
}

bool StandardsWindow::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) {
        Refresh();
    }
    return QWidget::event(event);
}

} // namespace mirelon
