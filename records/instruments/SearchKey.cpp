// SPDX-License-Identifier: MIT
#include "instruments/SearchKey.h"

namespace mirelon {

QString SearchKey(const QString& text) {
    const QString decomposed = text.normalized(QString::NormalizationForm_KD);
    QString key;
    key.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        if (c.category() != QChar::Mark_NonSpacing) {
            key.append(c);
        }
    }
    return key.toCaseFolded();
}

} // namespace mirelon
