// SPDX-License-Identifier: MIT
#include "outputs/ProvenanceText.h"

#include "database/FrenchTime.h"

namespace mirelon {

namespace {

// Three significant digits tell a spread; more only repeat the noise.
QString SpreadText(double standardDeviation, NumberSeparators separators) {
    // QString::number writes a point whatever the locale, so the point is replaced afterwards:
    // 0.0141421 gives 0.0141, then 0,0141 with a decimal comma.
    return QString::number(standardDeviation, 'g', 3).replace(u'.', QChar(separators.decimal));
}

} // namespace

QString ProvenanceText(const ReadingProvenance& provenance, NumberSeparators separators) {
    // A single arg call fills both places, so a "%2" within the source's identity is not taken for
    // the date.
    QString text = QStringLiteral("Acquis de %1 le %2")
                       .arg(provenance.capturedFrom, FrenchDateTime(provenance.capturedAt.toLocalTime()));
    if (provenance.samples > 1) {
        text += QStringLiteral(", moyenne de %1 lectures, écart-type %2")
                    .arg(provenance.samples)
                    .arg(SpreadText(provenance.sampleStdDev, separators));
    }
    return text;
}

} // namespace mirelon
