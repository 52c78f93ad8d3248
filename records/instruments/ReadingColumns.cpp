// SPDX-License-Identifier: MIT
#include "instruments/ReadingColumns.h"

#include "database/RecordsFault.h"
#include "database/Sql.h"
#include "instrumentlinks/LinkFields.h"

#include <cmath>

namespace mirelon {

namespace {
struct EncodingKey {
    RegisterEncoding encoding;
    const char* key;
};

constexpr EncodingKey kEncodingKeys[] = {
    {RegisterEncoding::SignedInt16, "int16"},
    {RegisterEncoding::UnsignedInt16, "uint16"},
    {RegisterEncoding::Float32HighWordFirst, "float32_high_word_first"},
    {RegisterEncoding::Float32LowWordFirst, "float32_low_word_first"},
};

QString KeyOf(RegisterEncoding encoding) {
    for (const EncodingKey& entry : kEncodingKeys) {
        if (entry.encoding == encoding) {
            return QString::fromLatin1(entry.key);
        }
    }
    return QStringLiteral("int16");
}

// The register admits only the keys above.
RegisterEncoding EncodingOfKey(const QString& key) {
    for (const EncodingKey& entry : kEncodingKeys) {
        if (key == QLatin1String(entry.key)) {
            return entry.encoding;
        }
    }
    return RegisterEncoding::SignedInt16;
}

void Require(bool condition, const char16_t* message) {
    if (!condition) {
        throw RecordsFault::Refused(QString::fromUtf16(message));
    }
}
} // namespace

QString ReadingColumns() {
    return QStringLiteral("reading_kind, reading_host, reading_port, reading_unit_id, reading_register, "
                          "reading_encoding, reading_factor, reading_offset, reading_timeout_ms");
}

InstrumentReading ReadInstrumentReading(const Sql& row, int& column) {
    const auto next = [&row, &column] { return row.Value(column++); };
    InstrumentReading reading;
    reading.kind = next().toString() == QStringLiteral("modbus_tcp") ? InstrumentReading::Kind::ModbusTcp
                                                                     : InstrumentReading::Kind::Typed;
    reading.host = next().toString();
    reading.port = next().toInt();
    reading.unitId = next().toInt();
    reading.registerAddress = next().toInt();
    reading.encoding = EncodingOfKey(next().toString());
    reading.factor = next().toDouble();
    reading.offset = next().toDouble();
    reading.timeoutMs = next().toInt();
    return reading;
}

Sql& BindInstrumentReading(Sql& statement, const InstrumentReading& reading) {
    return statement
        .Bind(QStringLiteral(":readingKind"), reading.kind == InstrumentReading::Kind::ModbusTcp
                                                  ? QStringLiteral("modbus_tcp")
                                                  : QStringLiteral("typed"))
        .Bind(QStringLiteral(":readingHost"), reading.host.trimmed())
        .Bind(QStringLiteral(":readingPort"), reading.port)
        .Bind(QStringLiteral(":readingUnit"), reading.unitId)
        .Bind(QStringLiteral(":readingRegister"), reading.registerAddress)
        .Bind(QStringLiteral(":readingEncoding"), KeyOf(reading.encoding))
        .Bind(QStringLiteral(":readingFactor"), reading.factor)
        .Bind(QStringLiteral(":readingOffset"), reading.offset)
        .Bind(QStringLiteral(":readingTimeout"), reading.timeoutMs);
}

void CheckInstrumentReading(const InstrumentReading& reading) {
    // The numbers are checked whatever the kind: the file keeps them within these bounds.
    Require(reading.port >= 1 && reading.port <= 65535, u"Le port doit être un nombre entier de 1 à 65535.");
    Require(reading.unitId >= 0 && reading.unitId <= 255,
            u"L'esclave doit être un nombre entier de 0 à 255.");
    Require(reading.registerAddress >= 0 && reading.registerAddress <= 65535,
            u"Le registre doit être un nombre entier de 0 à 65535.");
    Require(reading.registerAddress + RegisterCount(reading.encoding) - 1 <= 65535,
            u"Un flottant 32 bits occupe deux registres : le registre doit être au plus 65534.");
    Require(std::isfinite(reading.factor) && reading.factor != 0, u"Le facteur doit être un nombre non nul.");
    Require(std::isfinite(reading.offset), u"Le décalage doit être un nombre.");
    Require(reading.timeoutMs > 0, u"Le délai de réponse doit être un nombre positif de millisecondes.");
    if (reading.kind == InstrumentReading::Kind::ModbusTcp) {
        Require(IsValidHost(reading.host.trimmed().toStdString()),
                u"L'hôte doit être un nom d'hôte ou une adresse IPv4.");
    }
}

} // namespace mirelon
