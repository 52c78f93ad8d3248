#include "AxisValueText.h"

#include <algorithm>

namespace mirelon {

namespace {
constexpr int kMaxDecimals = 3;
constexpr std::size_t kGroupSize = 3;
} // namespace

std::u16string FormatAxisValue(double value, NumberSeparators separators) {
    std::u16string text = FormatNumber(value, DisplayFormat{0, kMaxDecimals}, separators);
    const std::u16string plainChars = u"-0123456789" + std::u16string(1, separators.decimal);
    if (text.find_first_not_of(plainChars) != std::u16string::npos) {
        return text; // infinities, NaN and the scientific form of huge magnitudes stay ungrouped
    }
    const std::size_t digitsBegin = text.starts_with(u'-') ? 1 : 0;
    const std::size_t digitsEnd = std::min(text.find(separators.decimal), text.size());
    for (std::size_t split = digitsEnd; split > digitsBegin + kGroupSize; split -= kGroupSize) {
        text.insert(split - kGroupSize, 1, separators.group);
    }
    return text;
}

} // namespace mirelon
