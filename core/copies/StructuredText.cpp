// SPDX-License-Identifier: MIT
#include "copies/StructuredText.h"

#include "number/RoundTripText.h"

#include <cmath>
#include <limits>

namespace mirelon {

std::string IecRealLiteral(double value) {
    if (std::isnan(value)) {
        value = 0.0;
    } else if (std::isinf(value)) {
        value = std::copysign(std::numeric_limits<double>::max(), value);
    }
    const std::string shortest = RoundTripText(std::fabs(value));
    const std::size_t e = shortest.find('e');
    std::string literal = shortest.substr(0, e);
    if (literal.find('.') == std::string::npos) {
        literal += ".0";
    }
    if (e != std::string::npos) {
        // "e-06" becomes "E-6": the exponent keeps its sign and drops its leading zeros.
        const char sign = shortest[e + 1];
        const std::size_t digits = shortest.find_first_not_of('0', e + 2);
        literal += 'E';
        literal += sign;
        literal += shortest.substr(digits);
    }
    return std::signbit(value) ? "(-" + literal + ")" : literal;
}

std::string StructuredTextFormula(const ScaleSnapshot& snapshot) {
    const Scales& scales = snapshot.scales;
    const std::string a = IecRealLiteral(scales.a);
    const std::string x = IecRealLiteral(scales.x);
    std::string formula = "Sortie := (Entree - " + a + ") * (" + IecRealLiteral(scales.y) + " - " + x +
                          ") / (" + IecRealLiteral(scales.b) + " - " + a + ") + " + x;
    if (snapshot.offset != 0.0L) {
        formula += " + " + IecRealLiteral(static_cast<double>(snapshot.offset));
    }
    return formula + ";";
}

} // namespace mirelon
