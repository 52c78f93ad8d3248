// SPDX-License-Identifier: MIT
#include "standardswindow/StandardDialog.h"

#include "database/FrenchTime.h"
#include "database/RecordsFault.h"
#include "duedates/TypedDate.h"
#include "instruments/Instrument.h"
#include "marks/FieldMark.h"
#include "skins/TsLabel.h"
#include "skins/TsSkinManager.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace mirelon {

namespace {
constexpr int kFieldChars = 30;
} // namespace

StandardDialog::StandardDialog(StandardRegister& standards, const ReferenceStandard& shown, QWidget* parent)
    : QDialog(parent), standards_(standards), id_(shown.id) {
    setObjectName(QStringLiteral("StandardDialog"));
    setWindowTitle(shown.id == 0 ? QStringLiteral("Nouvel étalon - Mirelon")
                                 : QStringLiteral("Modifier l'étalon - Mirelon"));
    TsSkinManager::ApplyToForm(this);
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetMinimumSize);
    auto* form = new QFormLayout;
    layout->addLayout(form);
    // Created in the order Tab visits them.
    const auto addText = [this, form](const QString& caption, const char* name, const QString& text) {
        auto* field = new QLineEdit(text, this);
        field->setObjectName(QString::fromLatin1(name));
        field->setAccessibleName(caption);
        field->setMinimumWidth(field->fontMetrics().averageCharWidth() * kFieldChars);
        auto* label = new TsLabel(caption, this);
        label->setBuddy(field);
        form->addRow(label, field);
        return field;
    };
    identifier_ = addText(QStringLiteral("Identifiant"), "Ed_Identifier", shown.identifier);
    designation_ = addText(QStringLiteral("Désignation"), "Ed_Designation", shown.designation);
    certificate_ = addText(QStringLiteral("N° de certificat"), "Ed_Certificate", shown.certificate);
    dueDate_ = addText(QStringLiteral("Date d'échéance"), "Ed_DueDate", FrenchDate(shown.dueDate));
    dueDate_->setPlaceholderText(QStringLiteral("JJ/MM/AAAA"));

    refusal_ = NewReasonBand(this);
    refusal_->setObjectName(QStringLiteral("Lbl_Refusal"));
    refusal_->hide();
    layout->addWidget(refusal_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Annuler"));
    connect(buttons, &QDialogButtonBox::accepted, this, &StandardDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &StandardDialog::reject);
    layout->addWidget(buttons);
    identifier_->setFocus();
}

void StandardDialog::accept() {
    refusal_->hide();
    const TypedDate typedDue = ReadTypedDate(dueDate_->text().toStdU16String());
    if (typedDue.problem == DateProblem::Shape || typedDue.problem == DateProblem::Nonexistent) {
        refusal_->setText(
            typedDue.problem == DateProblem::Shape
                ? QStringLiteral("La date d'échéance s'écrit AAAA-MM-JJ ou JJ/MM/AAAA.")
                : QStringLiteral("La date d'échéance « %1 » n'existe pas.").arg(dueDate_->text().trimmed()));
        refusal_->show();
        dueDate_->setFocus();
        return;
    }
    const QDate due = typedDue.problem == DateProblem::None ? ToQDate(typedDue.date) : QDate();
    const ReferenceStandard typed{id_, identifier_->text(), designation_->text(), certificate_->text(), due};
    try {
        savedId_ = id_ == 0 ? standards_.Create(typed).id : standards_.Update(typed).id;
    } catch (const RecordsFault& fault) {
        refusal_->setText(fault.Text());
        refusal_->show();
        identifier_->setFocus();
        return;
    }
    QDialog::accept();
}

} // namespace mirelon
