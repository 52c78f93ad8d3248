// SPDX-License-Identifier: MIT
// The calibration table's view: Tab and Shift+Tab step between the cells a technician types into,
// passing over the computed ones, and leave the table after its last (or before its first) such cell.
// A click on the selected cell starts editing it at once, so no key typed right after is lost.
#pragma once

#include <QPersistentModelIndex>
#include <QTableView>

namespace mirelon {

class SheetTableView : public QTableView {
    Q_OBJECT

public:
    explicit SheetTableView(QWidget* parent = nullptr);

    // How much wider than its viewport the view must be for every column to show its header and
    // cells in full; zero when they fit.
    int MissingWidth() const;
    // Closes the current cell's editor without committing its text, which would otherwise land
    // over a reading captured into the cell meanwhile, or reach a sheet already taken down.
    void DropEditor();
    // Commits the text of the current cell's editor and closes it, as leaving the cell would.
    void CommitEditor();

protected:
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QWidget* OpenEditor() const;

    QPersistentModelIndex pressedSelected_;
};

} // namespace mirelon
