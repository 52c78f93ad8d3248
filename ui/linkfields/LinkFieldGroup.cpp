// SPDX-License-Identifier: MIT
#include "linkfields/LinkFieldGroup.h"

#include "marks/FieldMark.h"
#include "skins/TsLabel.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>

namespace mirelon {

namespace {
constexpr int kFieldChars = 30;

QString StartLowered(const QString& reason) {
    return reason.isEmpty() ? reason : reason.front().toLower() + reason.mid(1);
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

QLineEdit* LinkFieldGroup::AddLine(const QString& caption, const char* name, const QString& text) {
    auto* field = new QLineEdit(text, this);
    field->setObjectName(QString::fromLatin1(name));
    field->setAccessibleName(caption);
    field->setMinimumWidth(field->fontMetrics().averageCharWidth() * kFieldChars);
    auto* label = new TsLabel(caption, this);
    label->setBuddy(field);
    form_->addRow(label, field);
    return field;
}

void LinkFieldGroup::SetRowShown(QWidget* field, bool shown) {
    form_->setRowVisible(field, shown);
}

void LinkFieldGroup::StartReading() {
    refusal_.clear();
    firstMarked_ = nullptr;
    for (QLineEdit* field : findChildren<QLineEdit*>()) {
        MarkField(*field, QString());
    }
}

void LinkFieldGroup::Mark(QLineEdit* field, const QString& reason) {
    MarkField(*field, reason);
    if (firstMarked_ == nullptr) {
        firstMarked_ = field;
        refusal_ = QStringLiteral("%1 : %2").arg(field->accessibleName(), StartLowered(reason));
    }
}

std::optional<double> LinkFieldGroup::Take(QLineEdit* field, const FieldNumber& read) {
    if (!read.value) {
        Mark(field, read.reason);
    }
    return read.value;
}

std::optional<QString> LinkFieldGroup::TakeText(QLineEdit* field, const QString& reason) {
    if (!reason.isEmpty()) {
        Mark(field, reason);
        return std::nullopt;
    }
    return field->text().trimmed();
}

bool LinkFieldGroup::FinishReading() {
    if (firstMarked_ != nullptr) {
        firstMarked_->setFocus();
    }
    return firstMarked_ == nullptr;
}

} // namespace mirelon
