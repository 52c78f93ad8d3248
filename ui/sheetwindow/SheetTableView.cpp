// SPDX-License-Identifier: MIT
#include "sheetwindow/SheetTableView.h"

#include <QHeaderView>
#include <QMouseEvent>

#include <algorithm>

namespace mirelon {

// A table view that moves Tab between editable cells and opens an editor as the mouse button is
// released on an already selected cell. The constructor fixes the edit triggers and selection mode
// that the overrides build on. moveCursor answers Tab from the flags the model gives, and the
// press and release handlers share pressedSelected_ to recognise a click that began and ended on
// the same selected cell. DropEditor and CommitEditor both find the live editor through OpenEditor
// and do nothing when there is none.
SheetTableView::SheetTableView(QWidget* parent) : QTableView(parent) {
    setTabKeyNavigation(true);
    // Qt's own SelectedClicked waits a double-click interval before it edits, and the keys typed
    // meanwhile go to the keyboard search instead: the click on a selected cell is handled below.
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                    QAbstractItemView::EditKeyPressed);
    setSelectionMode(QAbstractItemView::SingleSelection);
    verticalHeader()->hide();
    // The row height is taken once, here: the font's line height plus 8 pixels.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
}

// The columns share the width equally, so each needs the room of the widest.
int SheetTableView::MissingWidth() const {
    const QHeaderView* header = horizontalHeader();
    int widest = 0;
    for (int column = 0; column < header->count(); ++column) {
        // Both hints count: a short header may stand over long cells, or the reverse. With 8
        // columns, a widest hint of 90 and a viewport of 600, the result is 8 * 90 - 600 = 120.
        widest = std::max({widest, header->sectionSizeHint(column), sizeHintForColumn(column)});
    }
    return std::max(0, widest * header->count() - viewport()->width());
}

QWidget* SheetTableView::OpenEditor() const {
    // Qt keeps an open editor as the index widget of its cell; the state test keeps a widget set
    // permanently on a cell from passing for one.
    return state() == EditingState ? indexWidget(currentIndex()) : nullptr;
}

void SheetTableView::DropEditor() {
    if (QWidget* editor = OpenEditor()) {
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

void SheetTableView::CommitEditor() {
    if (QWidget* editor = OpenEditor()) {
        // The commit comes first because closeEditor releases the widget the text is read from.
        // NoHint keeps the close from opening an editor on a neighbouring cell.
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

QModelIndex SheetTableView::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) {
    if (cursorAction != MoveNext && cursorAction != MovePrevious) {
        return QTableView::moveCursor(cursorAction, modifiers);
    }
    const QAbstractItemModel* cells = model();
    if (cells == nullptr) {
        return {};
    }
    const int columns = cells->columnCount();
    const int count = cells->rowCount() * columns;
    const int step = cursorAction == MoveNext ? 1 : -1;
    const QModelIndex current = currentIndex();
    // Cells are numbered row by row: with 8 columns, row 2 column 3 is 2 * 8 + 3 = 19, and Tab
    // tries 20, which is row 2 column 4. With no current cell, Tab starts from -1, so the first
    // cell tried is 0.
    int position = current.isValid() ? current.row() * columns + current.column() : -step;
    // No wrap-around: past either end, Tab hands the focus on to the next control.
    for (position += step; position >= 0 && position < count; position += step) {
        const QModelIndex candidate = cells->index(position / columns, position % columns);
        if (cells->flags(candidate) & Qt::ItemIsEditable) {
            return candidate;
        }
    }
    // An invalid index tells Qt that there is no cell to go to.
    return {};
}

void SheetTableView::mousePressEvent(QMouseEvent* event) {
    const QModelIndex index = indexAt(event->position().toPoint());
    // Tested before the base class handles the press, which makes the pressed cell current and
    // selected; tested afterwards, a first click would look like a click on a selected cell.
    const bool onSelected = event->button() == Qt::LeftButton && index.isValid() && index == currentIndex() &&
                            selectionModel()->isSelected(index) && state() != EditingState;
    pressedSelected_ = onSelected ? index : QModelIndex();
    QTableView::mousePressEvent(event);
}

void SheetTableView::mouseReleaseEvent(QMouseEvent* event) {
    QTableView::mouseReleaseEvent(event);
    const QModelIndex index = indexAt(event->position().toPoint());
    // The release must land on the cell that was pressed, so a drag to another cell edits nothing.
    // The state is tested again because an editor may have opened since the press.
    if (pressedSelected_.isValid() && index == pressedSelected_ &&
        (model()->flags(index) & Qt::ItemIsEditable) && state() != EditingState) {
        edit(index);
    }
    pressedSelected_ = QModelIndex();
}

} // namespace mirelon
