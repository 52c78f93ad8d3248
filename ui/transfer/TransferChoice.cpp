// SPDX-License-Identifier: MIT
#include "transfer/TransferChoice.h"

#include "calibration/SheetOutput.h"
#include "marks/CommittedText.h"
#include "marks/FieldMark.h"
#include "marks/FieldNumbers.h"
#include "number/Exception.h"
#include "qttext/QtText.h"
#include "sensors/SensorConversion.h"
#include "skins/TsLabel.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QSignalBlocker>

namespace mirelon {

namespace {

QString Q(const std::u16string& text) {
    return QString::fromStdU16String(text);
}

// Room for a temperature or a percentage such as "-12.5" with some to spare.
constexpr int kNumberChars = 10;

QString KeyOf(const TransferFunction& transfer) {
    return QString::fromStdString(TransferKey(transfer));
}

std::optional<QString> CutoffReason(double percent) {
    if (percent >= 0.0 && percent <= 100.0) {
        return std::nullopt;
    }
    return QStringLiteral("La coupure attend un pourcentage de 0 à 100.");
}

// The reference junction must itself be on the thermocouple's curve; the core's message names the range.
std::optional<QString> ColdJunctionReason(SensorType sensor, double celsius) {
    try {
        SensorSignal(sensor, celsius);
        return std::nullopt;
    } catch (const Exception& outside) {
        return Capitalised(QString::fromUtf8(outside.what())) + QLatin1Char('.');
    }
}

QLineEdit* NumberEdit(QWidget* parent, const char* name, QLabel* caption) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setAccessibleName(caption->text());
    edit->setFixedWidth(edit->fontMetrics().averageCharWidth() * kNumberChars);
    caption->setBuddy(edit);
    return edit;
}

} // namespace

TransferChoice::TransferChoice(QWidget* parent) : QWidget(parent) {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    auto* kindCaption = new TsLabel(ToQString(kTransferCaption), this);
    kind_ = new QComboBox(this);
    kind_->setObjectName(QStringLiteral("CB_Transfer"));
    kind_->setAccessibleName(kindCaption->text());
    kindCaption->setBuddy(kind_);
    for (const TransferKind kind : {TransferKind::Linear, TransferKind::SquareRoot}) {
        const TransferFunction transfer{.kind = kind};
        kind_->addItem(Q(TransferName(transfer)), KeyOf(transfer));
    }
    for (const SensorType sensor : kSensorTypes) {
        const TransferFunction transfer{.kind = TransferKind::Sensor, .sensor = sensor};
        kind_->addItem(Q(TransferName(transfer)), KeyOf(transfer));
    }
    cutoffCaption_ = new TsLabel(QStringLiteral("Coupure (%)"), this);
    cutoff_ = NumberEdit(this, "Ed_Cutoff", cutoffCaption_);
    coldJunctionCaption_ = new TsLabel(QStringLiteral("Soudure froide (°C)"), this);
    coldJunction_ = NumberEdit(this, "Ed_ColdJunction", coldJunctionCaption_);
    reason_ = NewReasonBand(this);
    // On one line: the window grows to show it whole, as the instrument dialog does for its reasons.
    reason_->setWordWrap(false);
    reason_->setObjectName(QStringLiteral("Lbl_TransferReason"));
    reason_->hide();

    auto* line = new QHBoxLayout;
    for (QWidget* control : std::initializer_list<QWidget*>{kindCaption, kind_, cutoffCaption_, cutoff_,
                                                            coldJunctionCaption_, coldJunction_}) {
        line->addWidget(control);
    }
    line->addStretch(1);
    grid->addLayout(line, 0, 0);
    grid->addWidget(reason_, 1, 0);

    connect(kind_, &QComboBox::currentIndexChanged, this, [this] {
        ShowFieldsOfKind();
        emit transferChosen();
    });
    for (QLineEdit* field : {cutoff_, coldJunction_}) {
        OnCommitted(field, this, [this] { emit transferChosen(); });
        // A marked field is read again as it is put right, so that its mark goes with its fault.
        connect(field, &QLineEdit::textChanged, this, [this, field] {
            if (marked_ == field) {
                Read();
            }
        });
    }
    Show({});
}

void TransferChoice::Show(const TransferFunction& transfer) {
    const QSignalBlocker blocked(kind_);
    kind_->setCurrentIndex(kind_->findData(KeyOf(transfer)));
    cutoff_->setText(NumberFieldText(transfer.cutoffPercent));
    coldJunction_->setText(NumberFieldText(transfer.coldJunction));
    for (QLineEdit* field : {cutoff_, coldJunction_}) {
        MarkField(*field, {});
    }
    reason_->hide();
    ShowFieldsOfKind();
}

std::optional<TransferFunction> TransferChoice::Read() {
    TransferFunction transfer = Chosen();
    reason_->hide();
    marked_ = nullptr;
    for (QLineEdit* field : {cutoff_, coldJunction_}) {
        MarkField(*field, {});
    }
    if (transfer.kind == TransferKind::SquareRoot) {
        const std::optional<double> cutoff = TakeNumber(*cutoff_, CutoffReason);
        if (!cutoff) {
            return std::nullopt;
        }
        transfer.cutoffPercent = *cutoff;
    }
    if (transfer.kind == TransferKind::Sensor && IsThermocouple(transfer.sensor)) {
        const std::optional<double> junction = TakeNumber(*coldJunction_, [&transfer](double celsius) {
            return ColdJunctionReason(transfer.sensor, celsius);
        });
        if (!junction) {
            return std::nullopt;
        }
        transfer.coldJunction = *junction;
    }
    return transfer;
}

void TransferChoice::FocusMarkedField() const {
    if (marked_ != nullptr) {
        marked_->setFocus();
    }
}

void TransferChoice::SetInstrumentEditable(bool editable) {
    kind_->setEnabled(editable);
    cutoff_->setEnabled(editable);
}

// The fields hidden are kept at their last value, so that going back to a kind finds them again.
TransferFunction TransferChoice::Chosen() const {
    TransferFunction base;
    return WithTransferKey(base, kind_->currentData().toString().toStdString()).value_or(base);
}

void TransferChoice::ShowFieldsOfKind() {
    const TransferFunction transfer = Chosen();
    const bool squareRoot = transfer.kind == TransferKind::SquareRoot;
    const bool thermocouple = transfer.kind == TransferKind::Sensor && IsThermocouple(transfer.sensor);
    cutoffCaption_->setVisible(squareRoot);
    cutoff_->setVisible(squareRoot);
    coldJunctionCaption_->setVisible(thermocouple);
    coldJunction_->setVisible(thermocouple);
}

std::optional<double> TransferChoice::TakeNumber(QLineEdit& field, const OutsideReason& outside) {
    const FieldNumber read = ReadNumberField(field.text());
    const std::optional<QString> reason = read.value ? outside(*read.value) : read.reason;
    if (!reason) {
        return read.value;
    }
    MarkField(field, *reason);
    marked_ = &field;
    reason_->setText(*reason);
    reason_->show();
    return std::nullopt;
}

} // namespace mirelon
