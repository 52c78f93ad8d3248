// SPDX-License-Identifier: MIT
#include "copies/ConversionText.h"

#include "fieldmodels/OffsetField.h"
#include "number/RoundTripText.h"

namespace mirelon {

namespace {
using Extended = long double;
} // namespace

ScaleLine LineOf(const Scales& scales) {
    const Extended span = Extended{scales.b} - scales.a;
    // Bounds that met at a magnitude where the gap between them is lost convert everything to 0, as
    // the forward conversion does.
    if (!(span > 0.0L)) {
        return {};
    }
    const Extended slope = (Extended{scales.y} - scales.x) / span;
    return {static_cast<double>(slope), static_cast<double>(Extended{scales.x} - slope * scales.a)};
}

std::u16string ConversionText(const ScaleSnapshot& snapshot, const SnapshotFormat& format) {
    const auto field = [&](double value) { return FormatNumber(value, format.field, format.separators); };
    const auto line = [](std::u16string_view label, std::u16string_view value) {
        return std::u16string(label) + u'\t' + std::u16string(value) + u'\n';
    };
    const Scales& scales = snapshot.scales;
    const ScaleLine scaleLine = LineOf(scales);
    return line(u"Échelle d'entrée", field(scales.a) + u'\t' + field(scales.b)) +
           line(u"Échelle de sortie", field(scales.x) + u'\t' + field(scales.y)) +
           line(u"Valeur", field(snapshot.v)) + line(u"Résultat", field(snapshot.r)) +
           line(u"Offset", FormatOffset(snapshot.offset, format.offsetDecimals, format.separators)) +
           line(u"Valeur finale", field(snapshot.fin)) +
           line(u"Pente", RoundTripText(scaleLine.slope, format.separators)) +
           line(u"Ordonnée à l'origine", RoundTripText(scaleLine.intercept, format.separators));
}

} // namespace mirelon
