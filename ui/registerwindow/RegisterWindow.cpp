// SPDX-License-Identifier: MIT
#include "registerwindow/RegisterWindow.h"

#include "database/RecordsFault.h"
#include "database/UserActivity.h"
#include "marks/FaultBand.h"
#include "marks/ListColumns.h"
#include "registerwindow/InstrumentDialog.h"
#include "registerwindow/StateColours.h"
#include "skins/TsLabel.h"
#include "skins/TsSkinManager.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace mirelon {

// Shows the instruments in a searchable, sortable table and carries out the actions on the
// selected one. The table looks at model_ through texts_, which keeps rows and columns as they are
// and only words the cells. The search text, the retired box, changes reported by changes_ and the
// window's activation all read the list again through Requery(). Faults met while reading arrive
// by the model's signal and those of an action are caught where it runs; both end in ShowFault().
// Editing opens an InstrumentDialog, while a check or a history is only asked for by signal, with
// the instrument's id.
RegisterWindow::RegisterWindow(RecordsDatabase& db, QWidget* parent)
    : QWidget(parent, Qt::Window), instruments_(db), model_(db), fault_(this), changes_(db) {
    setObjectName(QStringLiteral("RegisterWindow"));
    setWindowTitle(QStringLiteral("Instruments - Mirelon"));
    setAccessibleName(QStringLiteral("Instruments"));
    TsSkinManager::ApplyToForm(this);
    connect(&model_, &InstrumentListModel::Faulted, this, &RegisterWindow::ShowFault);
    // Another technician's change on a shared server shows without a restart.
    connect(&changes_, &RegisterChanges::Changed, this, &RegisterWindow::Refresh);

    auto* layout = new QVBoxLayout(this);
    auto* searchLine = new QHBoxLayout;
    auto* searchCaption = new TsLabel(QStringLiteral("Rechercher"), this);
    search_ = new QLineEdit(this);
    search_->setObjectName(QStringLiteral("Ed_Search"));
    search_->setAccessibleName(searchCaption->text());
    search_->setClearButtonEnabled(true);
    searchCaption->setBuddy(search_);
    // textEdited leaves out text set by the program, so only real typing is noted; the filter
    // below uses textChanged and follows the text however it was set.
    connect(search_, &QLineEdit::textEdited, this, [] { NoteUserTyping(); });
    connect(search_, &QLineEdit::textChanged, this,
            [this](const QString& text) { Requery([this, text] { model_.SetFilterText(text); }); });
    searchLine->addWidget(searchCaption);
    searchLine->addWidget(search_, 1);
    showRetired_ = new QCheckBox(QStringLiteral("Afficher hors service"), this);
    showRetired_->setObjectName(QStringLiteral("Chk_ShowRetired"));
    connect(showRetired_, &QCheckBox::toggled, this,
            [this](bool shown) { Requery([this, shown] { model_.SetShowRetired(shown); }); });
    searchLine->addWidget(showRetired_);
    layout->addLayout(searchLine);

    table_ = new QTableView(this);
    table_->setObjectName(QStringLiteral("TV_Instruments"));
    table_->setAccessibleName(QStringLiteral("Instruments"));
    texts_.setSourceModel(&model_);
    table_->setModel(&texts_);
    table_->setItemDelegate(new RetiredRowDelegate(table_));
    // A column's delegate takes precedence over the table's, so the state cells are drawn by this
    // one alone. The view does not own its delegates, hence the table as their parent.
    table_->setItemDelegateForColumn(InstrumentListModel::State, new StateCellDelegate(table_));
    ShapeAsList(table_);
    // Chosen before sorting is switched on, because setSortingEnabled(true) sorts at once by the
    // indicator: the list opens by ascending tag.
    table_->horizontalHeader()->setSortIndicator(InstrumentListModel::Tag, Qt::AscendingOrder);
    connect(table_, &QTableView::activated, this, &RegisterWindow::EditSelected);
    // Must follow setModel(), which gives the table a new selection model; a model set later would
    // leave this connection on the old one.
    connect(table_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &RegisterWindow::SelectionChanged);
    // A selection cleared by a model reset emits no selectionChanged, so without this connection
    // the buttons would stay enabled with nothing selected.
    connect(&model_, &QAbstractItemModel::modelReset, this, &RegisterWindow::SelectionChanged);
    layout->addWidget(table_, 1);

    layout->addWidget(fault_.Label());
    layout->addWidget(BuildButtons());
    // Sorting reads the first rows, so it comes once the fault line and the buttons exist.
    table_->setSortingEnabled(true);
    FitListColumns(table_, table_->horizontalHeader());
    // Nothing is selected at the start, and this call disables the four buttons that need a
    // selection.
    SelectionChanged();
    search_->setFocus();
    resize(900, 480);
}

// Keeps the four buttons that depend on the selection in members for SelectionChanged(). The one
// for a new instrument needs no selection and stays local.
QWidget* RegisterWindow::BuildButtons() {
    auto* panel = new QWidget(this);
    auto* line = new QHBoxLayout(panel);
    line->setContentsMargins(0, 0, 0, 0);
    QPushButton* create = NewNamedButton(panel, QStringLiteral("Nouveau…"), "Btn_New");
    edit_ = NewNamedButton(panel, QStringLiteral("Modifier…"), "Btn_Edit");
    check_ = NewNamedButton(panel, QStringLiteral("Vérifier"), "Btn_Check");
    history_ = NewNamedButton(panel, QStringLiteral("Historique"), "Btn_History");
    retire_ = NewNamedButton(panel, QStringLiteral("Mettre hors service"), "Btn_Retire");
    connect(create, &QPushButton::clicked, this, &RegisterWindow::NewInstrument);
    connect(edit_, &QPushButton::clicked, this, &RegisterWindow::EditSelected);
    // The buttons are enabled only with a selection.
    connect(check_, &QPushButton::clicked, this, [this] { emit checkRequested(SelectedId()); });
    connect(history_, &QPushButton::clicked, this, [this] { emit historyRequested(SelectedId()); });
    connect(retire_, &QPushButton::clicked, this, &RegisterWindow::ToggleRetiredSelected);
    for (QPushButton* button : {create, edit_, check_, history_}) {
        line->addWidget(button);
    }
    line->addStretch(1);
    line->addWidget(retire_);
    return panel;
}

void RegisterWindow::Refresh() {
    Requery([this] { model_.Refresh(); });
}

// The fault line shows only the latest reading's fault; the selection stays when its row is among
// the rows read.
void RegisterWindow::Requery(const std::function<void()>& query) {
    // Taken before the query, since a query that resets the model also clears the table's
    // selection. The id is kept rather than the row number, which can belong to another instrument
    // afterwards.
    const qint64 selected = SelectedId();
    // Hidden before the query and not after it: the model can report a fault while the query runs,
    // and hiding later would wipe that message.
    fault_.Hide();
    query();
    changes_.Listen();
    Select(selected, Among::RowsRead);
}

// Returns 0 when no row is selected, the value Select() ignores and the dialog takes for a new
// instrument.
qint64 RegisterWindow::SelectedId() const {
    const QModelIndexList rows = table_->selectionModel()->selectedRows();
    return rows.isEmpty() ? 0 : rows.front().data(InstrumentListModel::IdRole).toLongLong();
}

// Looks for the id row by row. With RowsRead it stops at the rows already loaded, so a search
// typed letter by letter does not pull in the whole list; with WholeList it fetches more each time
// the rows run out.
void RegisterWindow::Select(qint64 id, Among among) {
    if (id == 0) {
        return;
    }
    for (int row = 0;; ++row) {
        if (row == model_.rowCount()) {
            if (among == Among::RowsRead || !model_.canFetchMore({})) {
                return;
            }
            model_.fetchMore({});
            // A fetch that brought no row ends the search; otherwise a model that still claims to
            // have more would keep the loop going forever.
            if (row == model_.rowCount()) {
                return;
            }
        }
        const QModelIndex index = model_.index(row, 0);
        if (index.data(InstrumentListModel::IdRole).toLongLong() == id) {
            table_->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                                 QItemSelectionModel::Rows);
            table_->scrollTo(index);
            return;
        }
    }
}

void RegisterWindow::SelectionChanged() {
    const QModelIndexList rows = table_->selectionModel()->selectedRows();
    const bool selected = !rows.isEmpty();
    for (QPushButton* button : {edit_, check_, history_, retire_}) {
        button->setEnabled(selected);
    }
    // The test of `selected` comes first because front() on an empty list is not allowed. The
    // button offers the opposite of the row's present state.
    const bool retired = selected && rows.front().data(InstrumentListModel::RetiredRole).toBool();
    retire_->setText(retired ? QStringLiteral("Remettre en service") : QStringLiteral("Mettre hors service"));
}

void RegisterWindow::ShowFault(const QString& message) {
    fault_.Show(message);
}

void RegisterWindow::NewInstrument() {
    OpenDialog(0, InstrumentFields{});
}

void RegisterWindow::EditSelected() {
    const qint64 id = SelectedId();
    // Activation and the button both come here. Going on with 0 must not happen, since
    // OpenDialog() takes it for creating an instrument.
    if (id == 0) {
        return;
    }
    try {
        // Starts from the record as read now, not from the cells of the list. The try covers that
        // reading only: open() returns at once, and faults on saving are caught in the dialog's
        // accept().
        OpenDialog(id, instruments_.Get(id).fields);
    } catch (const RecordsFault& fault) {
        ShowFault(fault.Text());
    }
}

// Modal to this window only, and without an event loop of its own: the main window and the sheet
// stay usable while an instrument is typed.
void RegisterWindow::OpenDialog(qint64 id, const InstrumentFields& shown) {
    auto* dialog = new InstrumentDialog(instruments_, id, shown, this);
    // The dialog outlives this function, so it deletes itself on closing; the handler below can
    // still use it, because that deletion waits for the event loop.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, [this, dialog] {
        // The list is read again first, since a new instrument is not in the old rows. The whole
        // list is then searched, as its tag may sort beyond the rows loaded so far.
        Refresh();
        Select(dialog->SavedId(), Among::WholeList);
    });
    dialog->open();
}

// Asks nothing: putting the instrument back in service undoes it, and its records stay as they are.
void RegisterWindow::ToggleRetiredSelected() {
    const QModelIndexList rows = table_->selectionModel()->selectedRows();
    if (rows.isEmpty()) {
        return;
    }
    // Id and state come from the same row before anything changes, so the call reverses exactly
    // what the button's text offered.
    const qint64 id = rows.front().data(InstrumentListModel::IdRole).toLongLong();
    const bool retired = rows.front().data(InstrumentListModel::RetiredRole).toBool();
    try {
        instruments_.SetRetired(id, !retired);
    } catch (const RecordsFault& fault) {
        ShowFault(fault.Text());
        // Leaves without Refresh(), which would hide the fault line and the message just written
        // there.
        return;
    }
    Refresh();
}

// The sheet may have created instruments or closed records while another window was active.
bool RegisterWindow::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) {
        Refresh();
    }
    // The event is still passed on, since the base class has its own handling for activation and
    // every other event.
    return QWidget::event(event);
}

} // namespace mirelon
