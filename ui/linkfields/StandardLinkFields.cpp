// SPDX-License-Identifier: MIT
#include "linkfields/StandardLinkFields.h"

#include "linkfields/LinkFieldTexts.h"

#include <QComboBox>
#include <QLineEdit>

namespace mirelon {

namespace {
// A settling time beyond an hour, or more readings a point than this, is a slip of the keyboard.
constexpr double kLongestSettleSeconds = 3600;
constexpr int kMostReadingsPerPoint = 100;
// Only a ceiling for the field: any whole rate from 1 up to it reads, not just the usual ones.
constexpr int kFastestBaudRate = 4000000;
} // namespace

// Every row is created and filled from `shown`, whatever its kind, so changing the link reveals
// the stored values at once. shown_ keeps the copy that Read() starts from.
StandardLinkFields::StandardLinkFields(const StandardLink& shown, QWidget* parent)
    : LinkFieldGroup(parent), shown_(shown) {
    kind_ = AddChoice(QStringLiteral("Liaison"), "CB_Link");
    // The item data carries the enum value, which findData and Chosen() go by, so captions and
    // order can change without touching the rest.
    kind_->addItem(QStringLiteral("Aucune"), static_cast<int>(StandardLink::Kind::None));
    kind_->addItem(QStringLiteral("SCPI sur TCP"), static_cast<int>(StandardLink::Kind::ScpiTcp));
    kind_->addItem(QStringLiteral("SCPI sur liaison série"),
                   static_cast<int>(StandardLink::Kind::ScpiSerial));
    kind_->setCurrentIndex(kind_->findData(static_cast<int>(shown.kind)));
    host_ = AddTextLine(QStringLiteral("Hôte"), "Ed_LinkHost", shown.host, HostFieldReason);
    port_ = AddNumberLine(QStringLiteral("Port"), "Ed_LinkPort", QString::number(shown.port), ReadPortField);
    device_ = AddTextLine(QStringLiteral("Périphérique"), "Ed_LinkDevice", shown.device, DeviceFieldReason);
    // A placeholder is not text: a field left showing it reads as empty and is refused.
    device_->setPlaceholderText(QStringLiteral("/dev/ttyUSB0"));
    baudRate_ =
        AddNumberLine(QStringLiteral("Débit (bauds)"), "Ed_LinkBaudRate", QString::number(shown.baudRate),
                      [](const QString& text) { return ReadWholeField(text, 1, kFastestBaudRate); });
    // The lambda fixes `required` to true: a linked standard must have a measuring command,
    // whereas the source command below may stay empty.
    measure_ = AddTextLine(QStringLiteral("Commande de mesure"), "Ed_MeasureCommand", shown.measureCommand,
                           [](const QString& text) { return CommandFieldReason(text, true); });
    measure_->setPlaceholderText(QStringLiteral("MEAS:CURR:DC?"));
    source_ = AddTextLine(QStringLiteral("Commande de source"), "Ed_SourceCommand", shown.sourceCommand,
                          SourceCommandFieldReason);
    source_->setPlaceholderText(QStringLiteral("SOUR:CURR {valeur}"));
    settle_ = AddNumberLine(
        QStringLiteral("Stabilisation (s)"), "Ed_SettleSeconds", NumberFieldText(shown.settleSeconds),
        [](const QString& text) { return ReadSecondsField(text, kLongestSettleSeconds); });
    // At least one reading is needed for each point, while the settling time above may be 0.
    readings_ = AddNumberLine(
        QStringLiteral("Lectures par point"), "Ed_ReadingsPerPoint", QString::number(shown.readingsPerPoint),
        [](const QString& text) { return ReadWholeField(text, 1, kMostReadingsPerPoint); });
    // Connected once all the rows exist, because the slot touches every one of them; the index set
    // earlier did not reach it, hence the direct call.
    connect(kind_, &QComboBox::currentIndexChanged, this, &StandardLinkFields::ShowFieldsOfKind);
    ShowFieldsOfKind();
}

StandardLink::Kind StandardLinkFields::Chosen() const {
    return static_cast<StandardLink::Kind>(kind_->currentData().toInt());
}

void StandardLinkFields::ShowFieldsOfKind() {
    const StandardLink::Kind kind = Chosen();
    const bool scpi = kind != StandardLink::Kind::None;
    // These groups must match the branches of Read(). A field read while its row is hidden could
    // be refused with its mark out of sight and the focus sent to a hidden field.
    for (QWidget* field : {host_, port_}) {
        SetRowShown(field, kind == StandardLink::Kind::ScpiTcp);
    }
    for (QWidget* field : {device_, baudRate_}) {
        SetRowShown(field, kind == StandardLink::Kind::ScpiSerial);
    }
    for (QWidget* field : {measure_, source_, settle_, readings_}) {
        SetRowShown(field, scpi);
    }
}

std::optional<StandardLink> StandardLinkFields::Read() {
    StartReading();
    StandardLink link = shown_;
    link.kind = Chosen();
    // No field is read without a link, so wrong text left in a row cannot block OK. StartReading
    // has already cleared the marks and the refusal of an earlier pass.
    if (link.kind == StandardLink::Kind::None) {
        return link;
    }
    if (link.kind == StandardLink::Kind::ScpiTcp) {
        link.host = TakeText(host_).value_or(link.host);
        link.port = static_cast<int>(TakeNumber(port_).value_or(link.port));
    } else {
        // Reached for the serial link alone, as no link has returned above; a new kind would land
        // here too until it gets its own branch.
        link.device = TakeText(device_).value_or(link.device);
        link.baudRate = static_cast<int>(TakeNumber(baudRate_).value_or(link.baudRate));
    }
    // A refused field falls back to its old value just to let the pass continue. With 4000 seconds
    // and 0 readings, both fields are marked, the settling time takes the focus if nothing before
    // it failed, and the result is none.
    link.measureCommand = TakeText(measure_).value_or(link.measureCommand);
    link.sourceCommand = TakeText(source_).value_or(link.sourceCommand);
    link.settleSeconds = TakeNumber(settle_).value_or(link.settleSeconds);
    // The reader lets through only whole numbers from 1 to 100, so the cast is exact.
    link.readingsPerPoint = static_cast<int>(TakeNumber(readings_).value_or(link.readingsPerPoint));
    return FinishReading() ? std::optional(link) : std::nullopt;
}

} // namespace mirelon
