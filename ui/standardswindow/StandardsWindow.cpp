// SPDX-License-Identifier: MIT
#include "standardswindow/StandardsWindow.h"

#include "database/RecordsFault.h"
#include "marks/FaultBand.h"
#include "marks/ListColumns.h"
#include "skins/TsSkinManager.h"
#include "standardswindow/StandardDialog.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace mirelon {

StandardsWindow::StandardsWindow(RecordsDatabase& db, QWidget* parent)
    : QWidget(parent, Qt::Window), standards_(db), model_(this), fault_(this) {
    setObjectName(QStringLiteral("StandardsWindow"));
    setWindowTitle(QStringLiteral("Étalons - Mirelon"));
    setAccessibleName(QStringLiteral("Étalons"));
    TsSkinManager::ApplyToForm(this);
    auto* layout = new QVBoxLayout(this);
    table_ = new QTableView(this);
    table_->setObjectName(QStringLiteral("TW_Standards"));
    table_->setAccessibleName(QStringLiteral("Étalons"));
    table_->setModel(&model_);
    ShapeAsList(table_);
    connect(table_, &QTableView::activated, this, &StandardsWindow::EditSelected);
    connect(table_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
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
    std::vector<ReferenceStandard> standards;
    try {
        standards = standards_.List();
    } catch (const RecordsFault& fault) {
        ShowFault(fault.Text());
        return;
    }
    fault_.Hide();
    model_.SetStandards(std::move(standards), QDate::currentDate());
    FitListColumns(table_, table_->horizontalHeader());
    Select(selected);
    edit_->setEnabled(SelectedId() != 0);
}

void StandardsWindow::NewStandard() {
    OpenDialog(ReferenceStandard{});
}

void StandardsWindow::EditSelected() {
    const qint64 id = SelectedId();
    for (const ReferenceStandard& standard : model_.Standards()) {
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
    const std::vector<ReferenceStandard>& standards = model_.Standards();
    for (std::size_t row = 0; row < standards.size(); ++row) {
        if (standards[row].id == id) {
            table_->selectRow(static_cast<int>(row));
            return;
        }
    }
    table_->clearSelection();
}

qint64 StandardsWindow::SelectedId() const {
    const QModelIndexList rows = table_->selectionModel()->selectedRows();
    return rows.isEmpty() ? 0 : model_.Standards()[static_cast<std::size_t>(rows.front().row())].id;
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
