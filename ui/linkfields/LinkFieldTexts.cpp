// SPDX-License-Identifier: MIT
#include "linkfields/LinkFieldTexts.h"

#include "instrumentlinks/InstrumentAnswers.h"
#include "instrumentlinks/LinkFields.h"

#include <cmath>

namespace mirelon {

namespace {
// Judges the typed text of link fields and words the reason for a refusal. Text checks return the
// reason alone, empty when the text is good; number readers return a FieldNumber holding a value
// or a reason. Ports and registers are trimmed and parsed by ParsePort and ParseRegister, whose
// missing value Whole turns into a reason, while the other number readers narrow what
// ReadNumberField has accepted.
FieldNumber Whole(std::optional<int> value, const QString& reason) {
    return value ? FieldNumber{double(*value), {}} : FieldNumber{std::nullopt, reason};
}
} // namespace

QString HostFieldReason(const QString& text) {
    return IsValidHost(text.trimmed().toStdString()) ? QString()
                                                     : QStringLiteral("Nom d'hôte ou adresse IPv4 attendu.");
}

QString DeviceFieldReason(const QString& text) {
    const QString device = text.trimmed();
    return !device.isEmpty() && IsPrintableCommand(device.toStdString())
               ? QString()
               : QStringLiteral("Chemin d'une liaison série attendu, tel /dev/ttyUSB0.");
}

QString CommandFieldReason(const QString& text, bool required) {
    const QString command = text.trimmed();
    // Emptiness is settled before the character check: it is refused when a command is required
    // and good otherwise.
    if (command.isEmpty()) {
        return required ? QStringLiteral("Commande requise.") : QString();
    }
    return IsPrintableCommand(command.toStdString())
               ? QString()
               : QStringLiteral("Caractères imprimables seulement (lettres sans accent, chiffres, signes).");
}

QString SourceCommandFieldReason(const QString& text) {
    const QString reason = CommandFieldReason(text, false);
    // A bad text keeps its own reason, and an empty one returns the empty reason; neither is asked
    // for the placeholder.
    if (!reason.isEmpty() || text.trimmed().isEmpty()) {
        return reason;
    }
    const QString placeholder =
        QString::fromLatin1(kValuePlaceholder.data(), qsizetype(kValuePlaceholder.size()));
    // The placeholder may stand anywhere but must match in case: "SOUR:CURR {valeur}" reads,
    // "SOUR:CURR 4" does not.
    return text.contains(placeholder)
               ? QString()
               : QStringLiteral("%1 attendu là où va la valeur à régler.").arg(placeholder);
}

FieldNumber ReadPortField(const QString& text) {
    return Whole(ParsePort(text.trimmed().toStdString()),
                 QStringLiteral("Nombre entier de 1 à 65535 attendu."));
}

FieldNumber ReadRegisterField(const QString& text) {
    return Whole(ParseRegister(text.trimmed().toStdString()),
                 QStringLiteral("Nombre entier de 0 à 65535 attendu."));
}

FieldNumber ReadWholeField(const QString& text, int low, int high) {
    const FieldNumber read = ReadNumberField(text);
    // With 0 and 255, 12.5 is refused because its floor is 12, and so are -1 and 256. Text that is
    // no number skips this test and keeps the reason ReadNumberField gave.
    if (read.value && (*read.value < low || *read.value > high || *read.value != std::floor(*read.value))) {
        return {std::nullopt, QStringLiteral("Nombre entier de %1 à %2 attendu.").arg(low).arg(high)};
    }
    return read;
}

FieldNumber ReadSecondsField(const QString& text, double high) {
    const FieldNumber read = ReadNumberField(text);
    // Fractions are allowed and both ends count: with `high` at 3600, 0.5 and 3600 read, 3600.5
    // does not.
    if (read.value && (*read.value < 0 || *read.value > high)) {
        return {std::nullopt,
                QStringLiteral("Nombre de secondes de 0 à %1 attendu.").arg(NumberFieldText(high))};
    }
    return read;
}

FieldNumber ReadFactorField(const QString& text) {
    const FieldNumber read = ReadNumberField(text);
    // An exact comparison: 0.001 and -1 pass, while -0 equals zero and is refused.
    if (read.value && *read.value == 0) {
        return {std::nullopt, QStringLiteral("Nombre non nul attendu.")};
    }
    return read;
}

} // namespace mirelon
