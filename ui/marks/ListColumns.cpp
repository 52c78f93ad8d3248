// SPDX-License-Identifier: MIT
#include "marks/ListColumns.h"

#include <QAbstractItemView>
#include <QHeaderView>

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

} // namespace mirelon
