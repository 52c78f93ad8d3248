// SPDX-License-Identifier: MIT
#include "linkfields/InstrumentReadingFields.h"

#include "linkfields/LinkFieldTexts.h"

#include <QComboBox>
#include <QLineEdit>

namespace mirelon {

namespace {
// Lets the user choose between a typed reading and one taken over Modbus TCP, and turns the rows
// into an InstrumentReading. The constructor fills every row from `shown`, whichever kind it has,
// and the kind then decides which rows are visible. Read() follows the same choice and keeps the
// order the base class needs: StartReading, the Take calls, FinishReading. Kinds and encodings
// travel as integers in the item data, so the items can be reordered freely.
constexpr int kHighestUnitId = 255;

bool ReadsOverModbus(const QComboBox& kind) {
    return kind.currentData().toInt() == static_cast<int>(InstrumentReading::Kind::ModbusTcp);
}
} // namespace

InstrumentReadingFields::InstrumentReadingFields(const InstrumentReading& shown, QWidget* parent)
    : LinkFieldGroup(parent), shown_(shown) {
    kind_ = AddChoice(QStringLiteral("Lecture"), "CB_Reading");
    kind_->addItem(QStringLiteral("Saisie"), static_cast<int>(InstrumentReading::Kind::Typed));
    kind_->addItem(QStringLiteral("Automate Modbus TCP"),
                   static_cast<int>(InstrumentReading::Kind::ModbusTcp));
    // findData gives -1 for a value without an item, which leaves nothing selected, so a new kind
    // needs its own item above.
    kind_->setCurrentIndex(kind_->findData(static_cast<int>(shown.kind)));
    host_ = AddTextLine(QStringLiteral("Hôte"), "Ed_ModbusHost", shown.host, HostFieldReason);
    port_ =
        AddNumberLine(QStringLiteral("Port"), "Ed_ModbusPort", QString::number(shown.port), ReadPortField);
    // Both ends are accepted: 0 and 255 read, 256 and 1.5 are refused.
    unit_ = AddNumberLine(QStringLiteral("Esclave"), "Ed_ModbusUnit", QString::number(shown.unitId),
                          [](const QString& text) { return ReadWholeField(text, 0, kHighestUnitId); });
    register_ = AddNumberLine(QStringLiteral("Registre"), "Ed_ModbusRegister",
                              QString::number(shown.registerAddress), ReadRegisterField);
    encoding_ = AddChoice(QStringLiteral("Type"), "CB_ModbusEncoding");
    const std::pair<RegisterEncoding, const char16_t*> encodings[] = {
        {RegisterEncoding::SignedInt16, u"entier 16 bits signé"},
        {RegisterEncoding::UnsignedInt16, u"entier 16 bits non signé"},
        {RegisterEncoding::Float32HighWordFirst, u"flottant 32 bits, mot de poids fort d'abord"},
        {RegisterEncoding::Float32LowWordFirst, u"flottant 32 bits, mot de poids faible d'abord"}};
    for (const auto& [encoding, name] : encodings) {
        encoding_->addItem(QString::fromUtf16(name), static_cast<int>(encoding));
    }
    encoding_->setCurrentIndex(encoding_->findData(static_cast<int>(shown.encoding)));
    factor_ = AddNumberLine(QStringLiteral("Facteur"), "Ed_ModbusFactor", NumberFieldText(shown.factor),
                            ReadFactorField);
    offset_ = AddNumberLine(QStringLiteral("Décalage"), "Ed_ModbusOffset", NumberFieldText(shown.offset),
                            ReadNumberField);
    // Connected last because the slot uses all seven fields, and adding the first item to an empty
    // combo box already changes its index. The direct call then sets the rows for the kind shown
    // at opening.
    connect(kind_, &QComboBox::currentIndexChanged, this, &InstrumentReadingFields::ShowFieldsOfKind);
    ShowFieldsOfKind();
}

void InstrumentReadingFields::ShowFieldsOfKind() {
    const bool modbus = ReadsOverModbus(*kind_);
    // The element type is spelled out because the list mixes line edits with a combo box, from
    // which no common type is deduced.
    for (QWidget* field :
         std::initializer_list<QWidget*>{host_, port_, unit_, register_, encoding_, factor_, offset_}) {
        SetRowShown(field, modbus);
    }
}

std::optional<InstrumentReading> InstrumentReadingFields::Read() {
    StartReading();
    InstrumentReading reading = shown_;
    // Returns before any Take call: a wrong value left in a hidden row cannot block a typed
    // reading, and edits made there are dropped.
    if (!ReadsOverModbus(*kind_)) {
        reading.kind = InstrumentReading::Kind::Typed;
        return reading;
    }
    reading.kind = InstrumentReading::Kind::ModbusTcp;
    // The fallbacks only let the pass go on, so that all wrong fields are marked at once. With
    // unit 300 and factor 0 both are marked, FinishReading gives false and the patched reading is
    // discarded.
    reading.host = TakeText(host_).value_or(reading.host);
    // Numbers arrive as doubles; the port, unit and register readers pass whole values only, so
    // these casts lose nothing.
    reading.port = static_cast<int>(TakeNumber(port_).value_or(reading.port));
    reading.unitId = static_cast<int>(TakeNumber(unit_).value_or(reading.unitId));
    reading.registerAddress = static_cast<int>(TakeNumber(register_).value_or(reading.registerAddress));
    reading.encoding = static_cast<RegisterEncoding>(encoding_->currentData().toInt());
    reading.factor = TakeNumber(factor_).value_or(reading.factor);
    reading.offset = TakeNumber(offset_).value_or(reading.offset);
    return FinishReading() ? std::optional(reading) : std::nullopt;
}

} // namespace mirelon
