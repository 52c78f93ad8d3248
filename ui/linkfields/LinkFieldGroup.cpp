// SPDX-License-Identifier: MIT
#include "linkfields/LinkFieldGroup.h"

#include "marks/FieldMark.h"
#include "skins/TsLabel.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>

namespace mirelon {

namespace {
// Builds captioned rows and runs the reading pass over them. Each line edit is stored with the
// function that says why its text is refused, a number row also with the function that parses it.
// A pass is StartReading, one Take call for each field wanted, then FinishReading; refusal_ and
// firstMarked_ carry its outcome between them. The accessible description doubles as the marked
// state, since MarkField writes the reason there.
constexpr int kFieldChars = 30;

// Lets the reason follow "<field> : " in refusal_: "Commande requise." becomes "commande
// requise.". The empty test comes first because front() needs a character.
QString StartLowered(const QString& reason) {
    return reason.isEmpty() ? reason : reason.front().toLower() + reason.mid(1);
}

bool IsMarked(const QLineEdit& field) {
    return !field.accessibleDescription().isEmpty();
}
} // namespace

LinkFieldGroup::LinkFieldGroup(QWidget* parent) : QGroupBox(parent), form_(new QFormLayout(this)) {}

QComboBox* LinkFieldGroup::AddChoice(const QString& caption, const char* name) {
    auto* choice = new QComboBox(this);
    choice->setObjectName(QString::fromLatin1(name));
    choice->setAccessibleName(caption);
    auto* label = new TsLabel(caption, this);
    label->setBuddy(choice);
    form_->addRow(label, choice);
    return choice;
}

QLineEdit* LinkFieldGroup::AddLine(const QString& caption, const char* name, const QString& text,
                                   ReasonOf reasonOf) {
    auto* field = new QLineEdit(text, this);
    field->setObjectName(QString::fromLatin1(name));
    field->setAccessibleName(caption);
    field->setMinimumWidth(field->fontMetrics().averageCharWidth() * kFieldChars);
    auto* label = new TsLabel(caption, this);
    label->setBuddy(field);
    form_->addRow(label, field);
    reasons_.insert(field, reasonOf);
    // Only a field already marked is judged again, so a first entry is not refused while half
    // typed. An empty reason clears the mark, and later edits then go unchecked until the next
    // pass. refusal_ keeps its text meanwhile.
    connect(field, &QLineEdit::textChanged, this, [field, reasonOf](const QString& edited) {
        if (IsMarked(*field)) {
            MarkField(*field, reasonOf(edited));
        }
    });
    return field;
}

QLineEdit* LinkFieldGroup::AddTextLine(const QString& caption, const char* name, const QString& text,
                                       ReasonOf reasonOf) {
    return AddLine(caption, name, text, std::move(reasonOf));
}

QLineEdit* LinkFieldGroup::AddNumberLine(const QString& caption, const char* name, const QString& text,
                                         NumberOf numberOf) {
    // The same parser serves the reading and the check while editing, so the two cannot disagree.
    // The lambda holds its own copy, as numberOf is moved away just below.
    QLineEdit* field =
        AddLine(caption, name, text, [numberOf](const QString& typed) { return numberOf(typed).reason; });
    numbers_.insert(field, std::move(numberOf));
    return field;
}

void LinkFieldGroup::SetRowShown(QWidget* field, bool shown) {
    form_->setRowVisible(field, shown);
}

void LinkFieldGroup::StartReading() {
    refusal_.clear();
    firstMarked_ = nullptr;
    // Number fields are in reasons_ too, since both kinds of line go through AddLine; hidden rows
    // lose their marks as well.
    for (QLineEdit* field : reasons_.keys()) {
        MarkField(*field, QString());
    }
}

void LinkFieldGroup::Mark(QLineEdit* field, const QString& reason) {
    MarkField(*field, reason);
    // Later refusals mark their field but leave these two alone, so focus and message follow the
    // order of the Take calls.
    if (firstMarked_ == nullptr) {
        firstMarked_ = field;
        refusal_ = QStringLiteral("%1 : %2").arg(field->accessibleName(), StartLowered(reason));
    }
}

std::optional<QString> LinkFieldGroup::TakeText(QLineEdit* field) {
    const QString reason = reasons_.value(field)(field->text());
    if (!reason.isEmpty()) {
        Mark(field, reason);
        return std::nullopt;
    }
    return field->text().trimmed();
}

std::optional<double> LinkFieldGroup::TakeNumber(QLineEdit* field) {
    // `field` must come from AddNumberLine: for another, value() gives an empty std::function, and
    // calling it throws std::bad_function_call.
    const FieldNumber read = numbers_.value(field)(field->text());
    if (!read.value) {
        Mark(field, read.reason);
    }
    return read.value;
}

bool LinkFieldGroup::FinishReading() {
    if (firstMarked_ != nullptr) {
        firstMarked_->setFocus();
    }
    return firstMarked_ == nullptr;
}

} // namespace mirelon
