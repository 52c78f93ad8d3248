// SPDX-License-Identifier: MIT
#include "fields/CalcText.h"

#include <algorithm>

namespace mirelon {

namespace {
constexpr DisplayFormat kDisplayDecimals{2, 2};
constexpr DisplayFormat kEditDecimals{0, 15}; // drops the binary noise of sums such as 0.1 + 0.2
} // namespace

std::u16string CalcDisplayText(double value, NumberSeparators separators) {
    std::u16string text = FormatNumber(value, kDisplayDecimals, separators);
    if (std::none_of(text.begin(), text.end(), [](char16_t c) { return IsDigit(c) && c != u'0'; })) {
        return u"0";
    }
    const std::size_t integerEnd = text.find(separators.decimal);
    if (integerEnd == std::u16string::npos) {
        return text; // the scientific form of huge magnitudes has no groups
    }
    GroupThousands(text, integerEnd, u' ');
    return text;
}

std::u16string CalcEditText(double value, NumberSeparators separators) {
    return FormatNumber(value, kEditDecimals, separators);
}

double CalcTextValue(std::u16string_view text, NumberSeparators separators) {
    const NumberReading reading = ReadNumber(text, separators);
    return reading.kind == NumberReading::Kind::Number ? reading.value : 0.0;
}

bool CalcAcceptsCharacter(char16_t key, std::u16string_view text, std::size_t position,
                          NumberSeparators separators) {
    return AcceptsTypedCharacter(key, text, position, separators.decimal,
                                 {.signs = u"-", .decimals = true, .digitBeforeSign = false});
}

} // namespace mirelon
