// SPDX-License-Identifier: MIT
#include "sheetwindow/SheetQuestions.h"

#include "cascade/CascadeGuard.h"
#include "sheetwindow/CorrectionReasonDialog.h"
#include "sheetwindow/SigningPasswordDialog.h"

#include <QMessageBox>
#include <QPushButton>
#include <QWidget>

namespace mirelon {

// Puts the check session's questions to the user in modal boxes over the sheet, each call blocking
// until it is answered. Questions that would replace or drop readings default to No, so pressing
// Enter by reflex loses nothing. Closing and approving use a box with named buttons and default to
// Yes. The reason and the password come from their own dialogs, and failures go to the shared
// error box.
bool SheetQuestions::ReplaceTypedByDraft(const QString& tag) {
    return QMessageBox::question(
               &sheet_, QStringLiteral("Repère"),
               QStringLiteral("%1 est au registre. Remplacer les relevés saisis par son relevé en cours ?")
                   .arg(tag),
               QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

// True means leave and lose the refused values; No, the default, keeps the user on the record.
bool SheetQuestions::LeaveRefusedValues() {
    return QMessageBox::question(&sheet_, QStringLiteral("Relevé"),
                                 QStringLiteral("Des valeurs refusées par le registre ne sont pas "
                                                "enregistrées. Quitter ce relevé sans les enregistrer ?"),
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

// The box is built by hand, because the static QMessageBox::question cannot rename its buttons.
bool SheetQuestions::ConfirmClosing(const QString& tag) {
    QMessageBox ask(
        QMessageBox::Question, QStringLiteral("Clore la vérification"),
        QStringLiteral("Clore la vérification de %1 ? Le relevé ne pourra plus être modifié.").arg(tag),
        QMessageBox::Yes | QMessageBox::No, &sheet_);
    // Only the caption changes: the button keeps its Yes role, so exec still returns
    // QMessageBox::Yes for it.
    ask.button(QMessageBox::Yes)->setText(QStringLiteral("Clore"));
    ask.button(QMessageBox::No)->setText(QStringLiteral("Annuler"));
    ask.setDefaultButton(QMessageBox::Yes);
    // Escape and the box's close button then count as « Annuler », and the check stays open.
    ask.setEscapeButton(QMessageBox::No);
    return ask.exec() == QMessageBox::Yes;
}

// An empty optional means that no correction is to be made.
std::optional<QString> SheetQuestions::CorrectionReason(const QString& reportNumber) {
    return AskCorrectionReason(&sheet_, reportNumber);
}

// One answer covers the whole run; no question is asked for single cells.
bool SheetQuestions::ReplaceFilledReadings() {
    return QMessageBox::question(&sheet_, QStringLiteral("Étalonnage automatique"),
                                 QStringLiteral("Remplacer les relevés déjà saisis ?"),
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

std::optional<QString> SheetQuestions::SigningPassword(SignatureMeaning meaning, const QString& record) {
    return AskSigningPassword(&sheet_, meaning, record);
}

// Takes no password: the text tells the user that the signature is local and made without
// authentication. Cancelling returns false.
bool SheetQuestions::ConfirmApproval(const QString& reportNumber) {
    QMessageBox ask(QMessageBox::Question, QStringLiteral("Approuver"),
                    QStringLiteral("Approuver le relevé n° %1 ? Sur ce fichier, la signature est celle "
                                   "de votre compte de l'ordinateur : signature locale (sans "
                                   "authentification).")
                        .arg(reportNumber),
                    QMessageBox::Yes | QMessageBox::No, &sheet_);
    ask.button(QMessageBox::Yes)->setText(QStringLiteral("Approuver"));
    ask.button(QMessageBox::No)->setText(QStringLiteral("Annuler"));
    ask.setDefaultButton(QMessageBox::Yes);
    ask.setEscapeButton(QMessageBox::No);
    return ask.exec() == QMessageBox::Yes;
}

void SheetQuestions::ShowFailure(const Exception& failure) {
    ShowError(failure);
}

} // namespace mirelon
