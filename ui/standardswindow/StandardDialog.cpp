// SPDX-License-Identifier: MIT
#include "standardswindow/StandardDialog.h"

#include "database/FrenchTime.h"
#include "database/RecordsFault.h"
#include "duedates/TypedDate.h"
#include "instruments/Instrument.h"
#include "linkfields/StandardLinkFields.h"
#include "marks/FieldMark.h"
#include "number/RoundTripText.h"
#include "skins/TsLabel.h"
#include "skins/TsSkinManager.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace mirelon {

namespace {
// A form that fills its fields from a reference standard, then reads them back, checks them and
// saves them in the register. The constructor lays out the fields and keeps the standard's id,
// which later decides between creating and updating. accept() reads the due date, the accuracy,
// the link and then saves, stopping at the first refusal; the reason appears in the one shared
// band and the dialog stays open. SavedId() is 0 until a save has succeeded, so callers should
// read it after the dialog was accepted.
constexpr int kFieldChars = 30;

// The member pointer lets one helper serve both the percentage and the constant. A function the
// standard does not state gives an empty field rather than a zero, so the two stay distinguishable
// on screen.
QString NumberText(const std::optional<StandardFunction>& function, double StandardFunction::*field) {
    return function ? QString::fromStdString(RoundTripText((*function).*field)) : QString();
}

// Turns a problem found in one function's three fields into a sentence that begins with the
// group's title, since input and output share the same wording.
QString FunctionProblemText(const QString& group, AccuracyProblem problem) {
    switch (problem) {
    case AccuracyProblem::NotANumber:
        return QStringLiteral("%1 : le pourcentage et la constante doivent être des nombres.").arg(group);
    case AccuracyProblem::Negative:
        return QStringLiteral("%1 : le pourcentage et la constante doivent être positifs ou nuls.")
            .arg(group);
    case AccuracyProblem::NoUnit:
        return QStringLiteral("%1 : l'unité est obligatoire.").arg(group);
    // Neither gets a sentence here: None is not a refusal, and ReadAccuracy words the coverage
    // factor's refusal itself.
    case AccuracyProblem::NotPositive:
    case AccuracyProblem::None:
        break;
    }
    return {};
}
} // namespace

// An id of 0 stands for a standard not yet in the register, both for the title here and for the
// save in accept(). The register is held by reference and must outlive the dialog.
StandardDialog::StandardDialog(StandardRegister& standards, const ReferenceStandard& shown, QWidget* parent)
    : QDialog(parent), standards_(standards), id_(shown.id) {
    setObjectName(QStringLiteral("StandardDialog"));
    setWindowTitle(shown.id == 0 ? QStringLiteral("Nouvel étalon - Mirelon")
                                 : QStringLiteral("Modifier l'étalon - Mirelon"));
    TsSkinManager::ApplyToForm(this);
    auto* layout = new QVBoxLayout(this);
    // Keeps the dialog at least as large as its contents need, so it grows when the refusal band
    // appears instead of squeezing the fields.
    layout->setSizeConstraint(QLayout::SetMinimumSize);
    auto* form = new QFormLayout;
    layout->addLayout(form);
    // Created in the order Tab visits them.
    const auto addText = [this](QFormLayout* rows, const QString& caption, const char* name,
                                const QString& text) {
        auto* field = new QLineEdit(text, this);
        field->setObjectName(QString::fromLatin1(name));
        field->setAccessibleName(caption);
        // A minimum in average characters follows the font: at 7 pixels a character, 30 of them
        // make 210 pixels.
        field->setMinimumWidth(field->fontMetrics().averageCharWidth() * kFieldChars);
        auto* label = new TsLabel(caption, this);
        // Ties the caption to its field, so that a mnemonic in the caption would move the focus
        // there.
        label->setBuddy(field);
        rows->addRow(label, field);
        return field;
    };
    identifier_ = addText(form, QStringLiteral("Identifiant"), "Ed_Identifier", shown.identifier);
    designation_ = addText(form, QStringLiteral("Désignation"), "Ed_Designation", shown.designation);
    certificate_ = addText(form, QStringLiteral("N° de certificat"), "Ed_Certificate", shown.certificate);
    dueDate_ = addText(form, QStringLiteral("Date d'échéance"), "Ed_DueDate", FrenchDate(shown.dueDate));
    dueDate_->setPlaceholderText(QStringLiteral("JJ/MM/AAAA"));
    const auto addGroup = [this, layout](const QString& title) {
        auto* group = new QGroupBox(title, this);
        auto* groupForm = new QFormLayout(group);
        layout->addWidget(group);
        return groupForm;
    };
    // A reference into `shown`, read during construction; afterwards the dialog keeps the id and
    // the texts in its fields.
    const StandardAccuracy& accuracy = shown.accuracy;
    QFormLayout* input = addGroup(kInputGroup);
    inputPercent_ = addText(input, QStringLiteral("Entrée : % de la valeur"), "Ed_InputPercent",
                            NumberText(accuracy.input, &StandardFunction::percentOfValue));
    inputConstant_ = addText(input, QStringLiteral("Entrée : constante"), "Ed_InputConstant",
                             NumberText(accuracy.input, &StandardFunction::constant));
    inputUnit_ = addText(input, QStringLiteral("Entrée : unité"), "Ed_InputUnit",
                         accuracy.input ? QString::fromStdU16String(accuracy.input->unit) : QString());
    QFormLayout* output = addGroup(kOutputGroup);
    outputPercent_ = addText(output, QStringLiteral("Sortie : % de la valeur"), "Ed_OutputPercent",
                             NumberText(accuracy.output, &StandardFunction::percentOfValue));
    outputConstant_ = addText(output, QStringLiteral("Sortie : constante"), "Ed_OutputConstant",
                              NumberText(accuracy.output, &StandardFunction::constant));
    outputUnit_ = addText(output, QStringLiteral("Sortie : unité"), "Ed_OutputUnit",
                          accuracy.output ? QString::fromStdU16String(accuracy.output->unit) : QString());
    auto* tail = new QFormLayout;
    layout->addLayout(tail);
    // Filled from the accuracy itself, not from one of its functions: a single factor serves both
    // input and output.
    coverage_ = addText(tail, QStringLiteral("Facteur d'élargissement k"), "Ed_CoverageFactor",
                        QString::fromStdString(RoundTripText(accuracy.coverageFactor)));
    traceability_ = addText(tail, QStringLiteral("Raccordement"), "Ed_Traceability", shown.traceability);
    link_ = new StandardLinkFields(shown.link, this);
    layout->addWidget(link_);

    refusal_ = NewReasonBand(this);
    refusal_->setObjectName(QStringLiteral("Lbl_Refusal"));
    // Hidden until a refusal sets its text; while hidden it takes no room in the layout.
    refusal_->hide();
    layout->addWidget(refusal_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Annuler"));
    // OK goes to the override, which closes the dialog after a successful save and not before.
    connect(buttons, &QDialogButtonBox::accepted, this, &StandardDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &StandardDialog::reject);
    layout->addWidget(buttons);
    identifier_->setFocus();
}

// Checks and saves what is typed. Each early return leaves the dialog open with its fields
// untouched, so the person can correct the entry and press OK again.
void StandardDialog::accept() {
    // Clears away the reason of an earlier attempt, which may no longer hold.
    refusal_->hide();
    const TypedDate typedDue = ReadTypedDate(dueDate_->text().toStdU16String());
    // These two problems stop the save, each with its own sentence. A date of the wrong shape is
    // told the accepted forms, and one that is not in the calendar is quoted back.
    if (typedDue.problem == DateProblem::Shape || typedDue.problem == DateProblem::Nonexistent) {
        refusal_->setText(
            typedDue.problem == DateProblem::Shape
                ? QStringLiteral("La date d'échéance s'écrit AAAA-MM-JJ ou JJ/MM/AAAA.")
                : QStringLiteral("La date d'échéance « %1 » n'existe pas.").arg(dueDate_->text().trimmed()));
        refusal_->show();
        dueDate_->setFocus();
        return;
    }
    // Any remaining problem value goes on with a null QDate, that is, without a due date.
    const QDate due = typedDue.problem == DateProblem::None ? ToQDate(typedDue.date) : QDate();
    // The last three members start empty: ReadAccuracy fills the accuracy and the traceability,
    // and the link is set once it has been read.
    ReferenceStandard typed{id_, identifier_->text(), designation_->text(), certificate_->text(), due, {},
                            {}};
    if (!ReadAccuracy(typed)) {
        return;
    }
    // No value means the link fields refused what was typed; they hold the reason themselves. An
    // accepted link is always a value here, so `link` can be dereferenced below.
    const std::optional<StandardLink> link = link_->Read();
    if (!link) {
        refusal_->setText(link_->Refusal());
        refusal_->show();
        return;
    }
    typed.link = *link;
    try {
        // Id 0 creates a standard, any other id updates the existing one. If the register throws,
        // the assignment does not happen and savedId_ keeps its earlier value.
        savedId_ = id_ == 0 ? standards_.Create(typed).id : standards_.Update(typed).id;
    } catch (const RecordsFault& fault) {
        // The register's own reason is shown. It is not tied to a field, so the focus goes back to
        // the first one.
        refusal_->setText(fault.Text());
        refusal_->show();
        identifier_->setFocus();
        return;
    }
    // The base version is what closes the dialog with the Accepted result.
    QDialog::accept();
}

// Fills `typed` step by step, so on false it may be partly filled; accept() then drops it without
// saving.
bool StandardDialog::ReadAccuracy(ReferenceStandard& typed) {
    const auto readFunction = [this](QLineEdit* percent, QLineEdit* constant, QLineEdit* unit,
                                     const QString& group, std::optional<StandardFunction>& function) {
        const StandardFunctionReading reading =
            ReadStandardFunction(percent->text().toStdU16String(), constant->text().toStdU16String(),
                                 unit->text().trimmed().toStdU16String());
        if (reading.problem != AccuracyProblem::None) {
            ShowRefusal(FunctionProblemText(group, reading.problem),
                        reading.problem == AccuracyProblem::NoUnit ? unit : percent);
            return false;
        }
        function = reading.function;
        return true;
    };
    // The || stops at the first refusal: when the input is refused the output is not read, so its
    // message cannot replace the one shown or take the focus.
    if (!readFunction(inputPercent_, inputConstant_, inputUnit_, kInputGroup, typed.accuracy.input) ||
        !readFunction(outputPercent_, outputConstant_, outputUnit_, kOutputGroup, typed.accuracy.output)) {
        return false;
    }
    const CoverageFactorReading factor = ReadCoverageFactor(coverage_->text().toStdU16String());
    // Every problem of the factor gets the same sentence, whether it is not a number or not
    // positive.
    if (factor.problem != AccuracyProblem::None) {
        ShowRefusal(QStringLiteral("Le facteur d'élargissement k doit être un nombre positif."), coverage_);
        return false;
    }
    typed.accuracy.coverageFactor = factor.factor;
    // Free text, taken as typed and without a check.
    typed.traceability = traceability_->text();
    return true;
}

// Shows the reason and puts the cursor in the field to correct, which spares the person from
// searching for it.
void StandardDialog::ShowRefusal(const QString& text, QLineEdit* field) {
    refusal_->setText(text);
    refusal_->show();
    field->setFocus();
}

} // namespace mirelon
