// SPDX-License-Identifier: MIT
// The calibration sheet's rows as a table the view edits: the applied input and the two readings
// take the typed text, every other cell follows from the sheet. Out-of-tolerance errors carry a
// text mark besides their colour; cells that are not numbers keep their text and are tinted; a
// captured reading is marked before its text.
#pragma once

#include "calibration/CalibrationSheet.h"

#include <QAbstractTableModel>

#include <map>
#include <set>
#include <utility>
#include <vector>

namespace mirelon {

class SheetTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit SheetTableModel(CalibrationSheet& sheet, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    // Around a change of the sheet's points or transfer function: a sensor input brings its signal
    // column, the others take it away.
    void BeginLoopChange();
    void EndLoopChange();
    SheetColumn ColumnAt(int section) const { return columns_.at(static_cast<std::size_t>(section)); }
    // After the units change: the headers name them.
    void HeadersChanged();
    // After the scales or the tolerance change: every derived cell may differ.
    void CellsChanged();
    // A closed record takes no text.
    void SetReadOnly(bool readOnly);
    // Cells, by row and column, whose text the records refused: shown in italics, said not saved.
    using CellPlace = std::pair<std::size_t, SheetColumn>;
    void SetUnsavedCells(std::set<CellPlace> cells);
    // Cells whose reading was captured from an instrument, each with where it came from: marked,
    // and said in the tooltip.
    void SetCapturedCells(std::map<CellPlace, QString> cells);

signals:
    void sheetEdited();
    // A typed text committed to a cell, once the sheet holds it.
    void cellCommitted(int row, mirelon::SheetColumn column);

private:
    CalibrationSheet& sheet_;
    // The sheet's columns as shown, each model column's place.
    std::vector<SheetColumn> columns_;
    bool readOnly_ = false;
    std::set<CellPlace> unsaved_;
    std::map<CellPlace, QString> captured_;
};

} // namespace mirelon
