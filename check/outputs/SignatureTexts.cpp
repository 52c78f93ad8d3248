// SPDX-License-Identifier: MIT
#include "outputs/SignatureTexts.h"

#include "database/FrenchTime.h"
#include "database/IsoTime.h"

namespace mirelon {

// Writes a line for each signature in the order given, noting on the way whether one of them
// approves the record. An empty list still gives one line, the one that says approval is awaited.
QStringList SignatureLines(const std::vector<Signature>& signatures) {
    QStringList lines;
    bool approved = false;
    for (const Signature& signature : signatures) {
        // The three texts go in one arg() call, so that a "%2" within a signer's name is not
        // itself replaced.
        QString line = QStringLiteral("%1 : %2, le %3")
                           .arg(SignatureMeaningWords(signature.meaning), signature.signer,
                                FrenchDateTime(FromIsoText(signature.signedAt)));
        if (!signature.authenticated) {
            line += QStringLiteral(" — signature locale (sans authentification)");
        }
        lines << line;
        approved = approved || signature.meaning == SignatureMeaning::Approved;
    }
    if (!approved) {
        lines << SignatureMeaningWords(SignatureMeaning::Approved) + QStringLiteral(" : pas encore approuvé");
    }
    return lines;
}

} // namespace mirelon
