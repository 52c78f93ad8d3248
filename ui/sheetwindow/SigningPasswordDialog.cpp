// SPDX-License-Identifier: MIT
#include "sheetwindow/SigningPasswordDialog.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace mirelon {

// Builds a modal password prompt, runs it and returns the typed text, or nothing when it is
// cancelled. The meaning chooses between the wording for closing a record and the wording for
// approving one, and the record's name goes into the title. The confirm button follows the field's
// content, so an empty password cannot be confirmed with it. The password is not checked here;
// that is left to the caller.
std::optional<QString> AskSigningPassword(QWidget* parent, SignatureMeaning meaning, const QString& record) {
    // Performed is the one meaning worded as a closing; any other value gets the approval title
    // and button.
    const bool closing = meaning == SignatureMeaning::Performed;
    // The dialog lives on the stack and owns its widgets, so the password field is gone once the
    // function returns.
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("SigningPasswordDialog"));
    dialog.setWindowTitle(closing ? QStringLiteral("Signer la clôture de %1").arg(record)
                                  : QStringLiteral("Approuver le relevé n° %1").arg(record));
    auto* layout = new QFormLayout(&dialog);
    auto* meaningLine =
        new QLabel(QStringLiteral("Signature « %1 » : tapez le mot de passe de votre compte du registre.")
                       .arg(SignatureMeaningWords(meaning)),
                   &dialog);
    meaningLine->setWordWrap(true);
    layout->addRow(meaningLine);
    auto* password = new QLineEdit(&dialog);
    password->setObjectName(QStringLiteral("Ed_SigningPassword"));
    password->setAccessibleName(QStringLiteral("Mot de passe"));
    password->setEchoMode(QLineEdit::Password);
    layout->addRow(QStringLiteral("Mot de passe"), password);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QPushButton* sign = buttons->button(QDialogButtonBox::Ok);
    sign->setText(closing ? QStringLiteral("Signer et clore") : QStringLiteral("Approuver"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Annuler"));
    // Set by hand because textChanged fires on a change, not for the field's initial empty text.
    sign->setEnabled(false);
    QObject::connect(password, &QLineEdit::textChanged, sign,
                     [sign](const QString& text) { sign->setEnabled(!text.isEmpty()); });
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addRow(buttons);
    // exec() blocks until the dialog closes. An empty text counts as a cancel even if the dialog
    // was accepted.
    const bool accepted = dialog.exec() == QDialog::Accepted && !password->text().isEmpty();
    // Copied before the field is cleared; the QString returned is a value of its own, which
    // clear() does not empty.
    std::optional<QString> typed = accepted ? std::optional(password->text()) : std::nullopt;
    password->clear();
    return typed;
}

} // namespace mirelon
