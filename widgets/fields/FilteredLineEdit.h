// SPDX-License-Identifier: MIT
// A line edit whose typed and pasted characters must pass a character rule; refused characters
// are left out with a beep. Keys that type no character keep their usual editing meaning.
#pragma once

#include <QLineEdit>

#include <cstddef>
#include <string_view>

namespace mirelon {

class FilteredLineEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit FilteredLineEdit(QWidget* parent = nullptr);

    // Inserts what passes the rule at the cursor, in place of the selection, as one edit.
    void InsertFiltered(const QString& characters);

protected:
    // May `key` be inserted at `position` of `text` (the text without the selection it replaces)?
    virtual bool AcceptsCharacter(char16_t key, std::u16string_view text, std::size_t position) const = 0;

    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void PasteFiltered();
};

} // namespace mirelon
