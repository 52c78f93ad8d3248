// SPDX-License-Identifier: MIT
// The main window on a records file, with its calibration sheet open, typed into as a user does:
// a line field is focused, typed and left with Tab; a cell's text is committed to the table.
#pragma once

#include "ShownForm.h"

#include "sheetwindow/CalibrationSheetWindow.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QLineEdit>
#include <QTableView>

struct SheetRecordsForm : ShownForm {
    mirelon::CalibrationSheetWindow* sheet = nullptr;

    explicit SheetRecordsForm(const QString& recordsPath) : ShownForm(recordsPath) {
        form->ShowCalibrationSheet();
        sheet = form->findChild<mirelon::CalibrationSheetWindow*>();
        [[maybe_unused]] const bool exposed = QTest::qWaitForWindowExposed(sheet);
        QApplication::setActiveWindow(sheet);
    }

    template <typename Control = QWidget> Control* InSheet(const char* name) const {
        return sheet->findChild<Control*>(QString::fromLatin1(name));
    }
    QAbstractItemModel* Cells() const { return InSheet<QTableView>("Table")->model(); }
    QString Cell(int row, int column) const {
        return Cells()->index(row, column).data(Qt::EditRole).toString();
    }
    QStringList Column(int column) const {
        QStringList texts;
        for (int row = 0; row < Cells()->rowCount(); ++row) {
            texts << Cell(row, column);
        }
        return texts;
    }
    QString Header(int column) const {
        return Cells()->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    }

    // Types the whole text of a line field and leaves it with Tab, which commits it.
    void TypeLine(const char* name, const QString& text) const {
        auto* field = InSheet<QLineEdit>(name);
        field->setFocus();
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Tab);
    }
    // Focuses the standard choice, which reads the register's standards, and steps to the first.
    void ChooseFirstStandard() const {
        auto* choice = InSheet<QComboBox>("CB_Standard");
        choice->setFocus();
        QTest::keyClick(choice, Qt::Key_Down);
    }
    void TypeCell(int row, int column, const QString& text) const {
        QAbstractItemModel* cells = Cells();
        cells->setData(cells->index(row, column), text);
    }
};
