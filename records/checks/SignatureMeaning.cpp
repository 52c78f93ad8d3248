// SPDX-License-Identifier: MIT
#include "checks/SignatureMeaning.h"

namespace mirelon {

QString SignatureMeaningKey(SignatureMeaning meaning) {
    return meaning == SignatureMeaning::Performed ? QStringLiteral("performed") : QStringLiteral("approved");
}

std::optional<SignatureMeaning> SignatureMeaningOfKey(const QString& key) {
    for (const SignatureMeaning meaning : {SignatureMeaning::Performed, SignatureMeaning::Approved}) {
        if (SignatureMeaningKey(meaning) == key) {
            return meaning;
        }
    }
    return std::nullopt;
}

QString SignatureMeaningWords(SignatureMeaning meaning) {
    return meaning == SignatureMeaning::Performed ? QStringLiteral("Réalisé par")
                                                  : QStringLiteral("Approuvé par");
}

} // namespace mirelon
