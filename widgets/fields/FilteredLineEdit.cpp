// SPDX-License-Identifier: MIT
#include "fields/FilteredLineEdit.h"

#include "fields/Beep.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>

namespace mirelon {

FilteredLineEdit::FilteredLineEdit(QWidget* parent) : QLineEdit(parent) {
    setAcceptDrops(false);
}

void FilteredLineEdit::InsertFiltered(const QString& characters) {
    std::u16string text = this->text().toStdU16String();
    std::size_t position = static_cast<std::size_t>(cursorPosition());
    if (hasSelectedText()) {
        position = static_cast<std::size_t>(selectionStart());
        text.erase(position, static_cast<std::size_t>(selectedText().size()));
    }
    QString accepted;
    bool refused = false;
    for (const QChar c : characters) {
        if (AcceptsCharacter(c.unicode(), text, position)) {
            text.insert(position, 1, c.unicode());
            ++position;
            accepted.append(c);
        } else {
            refused = true;
        }
    }
    if (refused) {
        Beep();
    }
    if (!accepted.isEmpty()) {
        insert(accepted); // raises textEdited, as typing does
    }
}

void FilteredLineEdit::keyPressEvent(QKeyEvent* event) {
    if (isReadOnly()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        PasteFiltered();
        event->accept();
        return;
    }
    const QString typed = event->text();
    const bool typesCharacter = !typed.isEmpty() && typed.at(0).isPrint() &&
                                !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (typesCharacter) {
        InsertFiltered(typed);
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void FilteredLineEdit::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    // The standard paste action inserts the clipboard as it is; ours filters it first. The action is
    // known by its caption, which Qt builds from this translated text and the shortcut after a tab.
    const QString pasteCaption = QLineEdit::tr("&Paste");
    for (QAction* action : menu->actions()) {
        if (action->text().section(u'\t', 0, 0) == pasteCaption) {
            disconnect(action, &QAction::triggered, nullptr, nullptr);
            connect(action, &QAction::triggered, this, &FilteredLineEdit::PasteFiltered);
        }
    }
    menu->exec(event->globalPos());
    delete menu;
}

void FilteredLineEdit::mouseReleaseEvent(QMouseEvent* event) {
    const QClipboard* clipboard = QApplication::clipboard();
    if (event->button() == Qt::MiddleButton && clipboard->supportsSelection() && !isReadOnly()) {
        InsertFiltered(clipboard->text(QClipboard::Selection));
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void FilteredLineEdit::PasteFiltered() {
    InsertFiltered(QApplication::clipboard()->text());
}

} // namespace mirelon
