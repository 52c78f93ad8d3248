// SPDX-License-Identifier: MIT
#include "laboratory/LaboratoryDialog.h"

#include "database/RecordsFault.h"
#include "laboratory/LaboratoryRegister.h"
#include "marks/FieldMark.h"
#include "skins/TsLabel.h"
#include "skins/TsSkinManager.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace mirelon {

namespace {
// Edits one name and one address held in the records. The constructor builds the controls, then
// loads the stored values through a LaboratoryRegister made for that one call; accept() writes
// them back the same way and closes the dialog only when the write did not throw. Both catch
// RecordsFault and pass its text to ShowFault, which fills the band under the fields. The records
// are held by reference and must outlive the dialog.
constexpr int kFieldChars = 40;
constexpr int kAddressLines = 4;
} // namespace

LaboratoryDialog::LaboratoryDialog(RecordsDatabase& records, QWidget* parent)
    : QDialog(parent), records_(records) {
    setObjectName(QStringLiteral("LaboratoryDialog"));
    setWindowTitle(QStringLiteral("Laboratoire - Mirelon"));
    TsSkinManager::ApplyToForm(this);
    auto* layout = new QVBoxLayout(this);
    // Keeps the window's minimum size in step with the layout, so that showing the hidden band can
    // make the dialog grow rather than squeeze the fields.
    layout->setSizeConstraint(QLayout::SetMinimumSize);
    auto* form = new QFormLayout;
    layout->addLayout(form);
    name_ = new QLineEdit(this);
    name_->setObjectName(QStringLiteral("Ed_LaboratoryName"));
    name_->setAccessibleName(QStringLiteral("Nom du laboratoire"));
    name_->setMinimumWidth(name_->fontMetrics().averageCharWidth() * kFieldChars);
    auto* nameLabel = new TsLabel(name_->accessibleName(), this);
    nameLabel->setBuddy(name_);
    form->addRow(nameLabel, name_);
    address_ = new QPlainTextEdit(this);
    address_->setObjectName(QStringLiteral("Ed_LaboratoryAddress"));
    address_->setAccessibleName(QStringLiteral("Adresse"));
    // Tab leaves the address for the buttons; Entrée starts a new line.
    address_->setTabChangesFocus(true);
    // The fixed height includes the frame and the document margin, hence one line spacing more
    // than the lines wanted: 4 lines give 5 spacings.
    address_->setFixedHeight(address_->fontMetrics().lineSpacing() * (kAddressLines + 1));
    auto* addressLabel = new TsLabel(address_->accessibleName(), this);
    addressLabel->setBuddy(address_);
    form->addRow(addressLabel, address_);

    fault_ = NewReasonBand(this);
    fault_->setObjectName(QStringLiteral("Lbl_Refusal"));
    fault_->hide();
    layout->addWidget(fault_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Annuler"));
    connect(buttons, &QDialogButtonBox::accepted, this, &LaboratoryDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &LaboratoryDialog::reject);
    layout->addWidget(buttons);
    // Must come after the fields and fault_ are created, since it writes to them. Catching the
    // fault here lets the dialog open with the message instead of the constructor throwing.
    try {
        const Laboratory laboratory = LaboratoryRegister(records_).Get();
        name_->setText(laboratory.name);
        address_->setPlainText(laboratory.address);
    } catch (const RecordsFault& fault) {
        ShowFault(fault.Text());
    }
    name_->setFocus();
}

void LaboratoryDialog::accept() {
    // Takes away the message of an earlier try, so that the band speaks only of this one.
    fault_->hide();
    try {
        LaboratoryRegister(records_).Set({name_->text(), address_->toPlainText()});
    } catch (const RecordsFault& fault) {
        ShowFault(fault.Text());
        return;
    }
    QDialog::accept();
}

void LaboratoryDialog::ShowFault(const QString& text) {
    fault_->setText(text);
    fault_->show();
}

} // namespace mirelon
