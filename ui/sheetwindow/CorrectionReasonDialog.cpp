// SPDX-License-Identifier: MIT
#include "sheetwindow/CorrectionReasonDialog.h"

#include "calibration/SheetOutput.h"
#include "qttext/QtText.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

namespace mirelon {

namespace {

// Asks for the correction's reason in a modal dialog and returns it trimmed, or nothing when the
// dialog is cancelled. The OK button follows the text field, and the text is checked once more
// after the dialog ends. The limit counts the characters as typed, outer spaces included, since
// trimming comes later.
constexpr int kReasonMaximum = 500;

} // namespace

std::optional<QString> AskCorrectionReason(QWidget* parent, const QString& reportNumber) {
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("CorrectionReasonDialog"));
    dialog.setWindowTitle(QStringLiteral("Corriger le relevé n° %1").arg(reportNumber));
    auto* layout = new QFormLayout(&dialog);
    auto* reason = new QLineEdit(&dialog);
    reason->setObjectName(QStringLiteral("Ed_CorrectionReason"));
    reason->setAccessibleName(ToQString(kCorrectionReasonCaption));
    reason->setMaxLength(kReasonMaximum);
    layout->addRow(ToQString(kCorrectionReasonCaption), reason);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QPushButton* correct = buttons->button(QDialogButtonBox::Ok);
    correct->setText(QStringLiteral("Corriger"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Annuler"));
    // textChanged does not fire for the empty text the field starts with, so the button has to be
    // disabled by hand.
    correct->setEnabled(false);
    // Three spaces trim to an empty text and leave the button disabled.
    QObject::connect(reason, &QLineEdit::textChanged, correct,
                     [correct](const QString& text) { correct->setEnabled(!text.trimmed().isEmpty()); });
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addRow(buttons);
    // A blank reason counts as a cancel, so a caller never receives an empty text.
    if (dialog.exec() != QDialog::Accepted || reason->text().trimmed().isEmpty()) {
        return std::nullopt;
    }
    return reason->text().trimmed();
}

} // namespace mirelon
