// SPDX-License-Identifier: MIT
#include "calibration/SheetTableView.h"

#include <QHeaderView>

namespace mirelon {

SheetTableView::SheetTableView(QWidget* parent) : QTableView(parent) {
    setTabKeyNavigation(true);
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                    QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    setSelectionMode(QAbstractItemView::SingleSelection);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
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
    int position = current.isValid() ? current.row() * columns + current.column() : -step;
    // No wrap-around: past either end, Tab hands the focus on to the next control.
    for (position += step; position >= 0 && position < count; position += step) {
        const QModelIndex candidate = cells->index(position / columns, position % columns);
        if (cells->flags(candidate) & Qt::ItemIsEditable) {
            return candidate;
        }
    }
    return {};
}

} // namespace mirelon
