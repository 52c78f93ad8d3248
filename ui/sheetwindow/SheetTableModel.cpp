// SPDX-License-Identifier: MIT
#include "sheetwindow/SheetTableModel.h"

#include "calibration/SheetOutput.h"
#include "outputs/SheetMarks.h"
#include "qttext/QtText.h"

#include <QFont>

namespace mirelon {

namespace {

// Shows a CalibrationSheet as a flat table and writes edits back into it. Cell texts, marks and
// the row count are read from the sheet on each request, while the model keeps its own copy of the
// column list, the read-only flag and the places of unsaved and captured cells. An accepted edit
// goes through setData, which updates the sheet before it emits its signals. A change of the
// sheet's rows or columns must stand between BeginLoopChange and EndLoopChange, or the views and
// the column copy no longer match it.
QVariant Optional(const std::optional<QColor>& colour) {
    return colour ? QVariant(*colour) : QVariant();
}

// Before the number, so that the column's numbers stay aligned on their last digit.
const QString kCapturedMark = QStringLiteral("• ");

// The comma appears only between two texts: an empty meaning joined with « non enregistré » gives
// just « non enregistré ».
QString Joined(const QString& first, const QString& second) {
    return first.isEmpty() || second.isEmpty() ? first + second : first + QStringLiteral(", ") + second;
}

} // namespace

// The sheet is held by reference and must outlive the model.
SheetTableModel::SheetTableModel(CalibrationSheet& sheet, QObject* parent)
    : QAbstractTableModel(parent), sheet_(sheet), columns_(sheet.Columns()) {}

// Cells have no children, so a valid parent has no rows, as Qt expects of a table.
int SheetTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(sheet_.RowCount());
}

int SheetTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant SheetTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) {
        return {};
    }
    const auto row = static_cast<std::size_t>(index.row());
    const SheetColumn column = ColumnAt(index.column());
    const SheetCell cell = sheet_.Cell(row, column);
    // Places are keyed by the row and the SheetColumn, not by the column's position in the view.
    const bool unsaved = unsaved_.contains({row, column});
    const auto captured = captured_.find({row, column});
    QString meaning = CellMeaning(cell);
    if (unsaved) {
        meaning = Joined(meaning, QStringLiteral("non enregistré"));
    }
    if (captured != captured_.end()) {
        meaning = Joined(meaning, captured->second);
    }
    switch (role) {
    case Qt::DisplayRole:
        return (captured != captured_.end() ? kCapturedMark : QString()) + ToQString(MarkedText(cell));
    // The plain text without the captured mark, so that the mark never enters the editor and is
    // not committed with the value.
    case Qt::EditRole:
        return ToQString(cell.text);
    case Qt::BackgroundRole:
        return Optional(MarkBackground(cell.mark));
    case Qt::ForegroundRole:
        return Optional(MarkForeground(cell.mark));
    case Qt::ToolTipRole:
        return meaning.isEmpty() ? QVariant() : QVariant(meaning);
    case Qt::AccessibleTextRole: {
        const QString text = ToQString(cell.text);
        return meaning.isEmpty() ? text : text + QStringLiteral(", ") + meaning;
    }
    case Qt::FontRole: {
        if (!unsaved) {
            return {};
        }
        // Only the italic property is set; the standard delegate takes the others from the view's
        // font.
        QFont italic;
        italic.setItalic(true);
        return italic;
    }
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant SheetTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Vertical headers and other roles go to Qt, which numbers the rows from 1.
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount() ||
        (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    return ToQString(sheet_.ColumnHeader(ColumnAt(section)));
}

Qt::ItemFlags SheetTableModel::flags(const QModelIndex& index) const {
    const Qt::ItemFlags base = QAbstractTableModel::flags(index);
    if (index.isValid() && !readOnly_ && sheet_.IsEditableAt(ColumnAt(index.column()))) {
        return base | Qt::ItemIsEditable;
    }
    return base;
}

bool SheetTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    // Going through flags applies the read-only state, the column's own rule and the check for a
    // valid index here too. A refused edit changes nothing and emits nothing.
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable)) {
        return false;
    }
    const SheetColumn column = ColumnAt(index.column());
    sheet_.SetCellText(static_cast<std::size_t>(index.row()), column, value.toString().toStdU16String());
    // The applied input moves the expected output, and with it both errors of the row.
    emit dataChanged(this->index(index.row(), 0), this->index(index.row(), columnCount() - 1));
    // The sheet already holds the new text when these fire, so a listener can read it back.
    emit sheetEdited();
    emit cellCommitted(index.row(), column);
    return true;
}

// Call before touching the sheet: views must learn of the reset while the old shape still stands.
void SheetTableModel::BeginLoopChange() {
    beginResetModel();
}

void SheetTableModel::EndLoopChange() {
    // Refreshed before endResetModel, because views ask for the new columns as soon as the reset
    // ends. The unsaved and captured places are kept as they were.
    columns_ = sheet_.Columns();
    endResetModel();
}

void SheetTableModel::SetReadOnly(bool readOnly) {
    readOnly_ = readOnly;
    CellsChanged();
}

void SheetTableModel::SetUnsavedCells(std::set<CellPlace> cells) {
    unsaved_ = std::move(cells);
    CellsChanged();
}

void SheetTableModel::SetCapturedCells(std::map<CellPlace, QString> cells) {
    // An unchanged map emits nothing, which spares the views a full refresh when the same places
    // are set again.
    if (cells != captured_) {
        captured_ = std::move(cells);
        CellsChanged();
    }
}

void SheetTableModel::HeadersChanged() {
    // Without columns the last section would be -1, which is no valid range.
    if (columnCount() > 0) {
        emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
    }
}

void SheetTableModel::CellsChanged() {
    if (rowCount() > 0) {
        // No roles are named, so views refresh every role. With 5 rows and 7 columns the range
        // runs from (0, 0) to (4, 6).
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    }
}

} // namespace mirelon
