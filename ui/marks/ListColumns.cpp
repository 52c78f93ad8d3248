// SPDX-License-Identifier: MIT
#include "marks/ListColumns.h"

#include <QAbstractItemView>
#include <QHeaderView>
#include <QTableView>

#include <algorithm>

namespace mirelon {

void FitListColumns(QAbstractItemView* view, QHeaderView* header) {
    view->setTextElideMode(Qt::ElideRight);
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->resizeSections(QHeaderView::ResizeToContents);
    const int widest = view->fontMetrics().averageCharWidth() * kListColumnChars;
    for (int section = 0; section < header->count(); ++section) {
        header->resizeSection(section, std::min(header->sectionSize(section), widest));
    }
}

void ShapeAsList(QTableView* table) {
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setTabKeyNavigation(false);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
}

} // namespace mirelon
