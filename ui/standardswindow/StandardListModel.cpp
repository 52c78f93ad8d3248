// SPDX-License-Identifier: MIT
#include "standardswindow/StandardListModel.h"

#include "database/FrenchTime.h"
#include "registerwindow/StateColours.h"

#include <QBrush>

namespace mirelon {

namespace {
// A read-only table model over a copy of the reference standards, with the date against which
// their expiry is judged. SetStandards replaces both at once, and the views then ask data() and
// headerData() for texts and colours. The header texts stand in the order of the Column enum,
// which indexes them, so a new column needs its place in the enum, in this array and in Text().
const char16_t* const kHeaders[StandardListModel::ColumnCount] = {u"Identifiant", u"Désignation",
                                                                  u"N° de certificat", u"Date d'échéance"};
} // namespace

void StandardListModel::SetStandards(std::vector<ReferenceStandard> standards, QDate today) {
    // The list and the date change inside one reset, so no view reads new rows against the old
    // date. A reset also makes views drop their selection and current cell.
    beginResetModel();
    standards_ = std::move(standards);
    today_ = today;
    endResetModel();
}

int StandardListModel::rowCount(const QModelIndex& parent) const {
    // A flat table: a cell has no children, so a valid parent gets no rows.
    return parent.isValid() ? 0 : static_cast<int>(standards_.size());
}

int StandardListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QString StandardListModel::Text(const ReferenceStandard& standard, int column) const {
    switch (column) {
    case Identifier:
        return standard.identifier;
    case Designation:
        return standard.designation;
    case Certificate:
        return standard.certificate;
    case DueDate:
        // The date is judged against today_, not the system clock, so the mark stays as it was
        // until the next SetStandards. With a due date of 31/12/2026 and today_ on 02/01/2027, "
        // (échu)" follows the date.
        return FrenchDate(standard.dueDate) +
               (ExpiredOn(standard, today_) ? QStringLiteral(" (échu)") : QString());
    }
    return {};
}

QVariant StandardListModel::data(const QModelIndex& index, int role) const {
    // Keeps an index past the end of the current list from reading outside the vector.
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const ReferenceStandard& standard = standards_[static_cast<std::size_t>(index.row())];
    // Limits the colours to the date cell; the rest of an expired standard's row looks like any
    // other.
    const bool expiredDate = index.column() == DueDate && ExpiredOn(standard, today_);
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        return Text(standard, index.column());
    case Qt::BackgroundRole:
        // An empty QVariant leaves the view its default colours.
        return expiredDate ? QVariant(QBrush(ColoursOf(InstrumentState::Overdue).background)) : QVariant();
    case Qt::ForegroundRole:
        return expiredDate ? QVariant(QBrush(ColoursOf(InstrumentState::Overdue).text)) : QVariant();
    default:
        return {};
    }
}

QVariant StandardListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // The section test guards the array below; the vertical header gets no text from here.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= ColumnCount) {
        return {};
    }
    return QString::fromUtf16(kHeaders[section]);
}

} // namespace mirelon
