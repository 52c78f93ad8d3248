// SPDX-License-Identifier: MIT
#include "database/SigningRefusals.h"

namespace mirelon {

// Counts before testing, so the third refusal in a row itself announces the block.
RecordsFault SigningRefusals::Refuse() {
    ++inARow_;
    const QString refused = QStringLiteral("Mot de passe refusé : rien n'est signé.");
    if (Blocked()) {
        return RecordsFault::Refused(refused + QStringLiteral(" ") + BlockedFault().Text());
    }
    // Here left is 2 after the first refusal and 1 after the second, never 0: the third has
    // returned above.
    const int left = kAllowedInARow - inARow_;
    return RecordsFault::Refused(
        refused + (left == 1
                       ? QStringLiteral(" Encore un essai avant que la signature soit bloquée.")
                       : QStringLiteral(" Encore %1 essais avant que la signature soit bloquée.").arg(left)));
}

// The text says three in words: it must follow kAllowedInARow.
RecordsFault SigningRefusals::BlockedFault() {
    return RecordsFault::Refused(
        QStringLiteral("Signature bloquée : trois mots de passe refusés de suite. Relancez Mirelon pour "
                       "signer à nouveau."));
}

} // namespace mirelon
