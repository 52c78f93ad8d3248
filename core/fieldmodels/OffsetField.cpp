// SPDX-License-Identifier: MIT
#include "fieldmodels/OffsetField.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <string_view>

namespace mirelon {

namespace {
// A number text beyond the extended range, which the conversion leaves unread: a whole part that
// great reads as the greatest extended number of its sign, so that it lies beyond the limits like
// any other number too great to show and still adds to a result without giving NaN; a fraction
// that small reads as 0.
long double BeyondExtendedRange(std::string_view ascii) {
    const std::string_view whole = ascii.substr(0, ascii.find('.'));
    const long double magnitude = whole.find_first_of("123456789") == std::string_view::npos
                                      ? 0.0L
                                      : std::numeric_limits<long double>::max();
    return ascii.starts_with('-') ? -magnitude : magnitude;
}
} // namespace

std::u16string FormatOffset(long double value, int decimalPlaces, NumberSeparators separators) {
    std::array<char, 64> buf{};
    const auto res =
        std::to_chars(buf.data(), buf.data() + buf.size(), value, std::chars_format::fixed, decimalPlaces);
    return WithDecimalSeparator(std::string_view(buf.data(), res.ptr), separators);
}

OffsetField::OffsetField(NumberSeparators separators) : separators_(separators) {
    Rewrite(0.0L);
}

long double OffsetField::Value() const {
    return typed_ ? TextNumber() : storedValue_;
}

// Both signs, and a digit may still go in front of one.
bool OffsetField::AcceptsCharacter(char16_t key, std::u16string_view text, std::size_t position) const {
    return AcceptsTypedCharacter(key, text, position, separators_.decimal,
                                 {.signs = u"+-", .decimals = decimalPlaces_ > 0, .digitBeforeSign = true});
}

void OffsetField::TypeText(std::u16string text) {
    text_ = std::move(text);
    typed_ = true;
    Changed();
}

void OffsetField::Step(int direction) {
    Rewrite(std::clamp(TextNumber() + direction * increment_, minValue_, maxValue_));
}

void OffsetField::Leave() {
    const long double value = Value();
    if (value >= minValue_ && value <= maxValue_) {
        return;
    }
    Rewrite(std::clamp(value, minValue_, maxValue_));
}

// The number the text shows, 0 for a text that is none (empty, a lone sign or separator).
long double OffsetField::TextNumber() const {
    std::string ascii;
    for (char16_t c : text_) {
        if (c == separators_.decimal) {
            ascii.push_back('.');
        } else if (c == u'+' && ascii.empty()) {
            continue;
        } else if (c < 0x80) {
            ascii.push_back(static_cast<char>(c));
        } else {
            return 0.0L;
        }
    }
    long double value = 0.0L;
    const char* end = ascii.data() + ascii.size();
    const auto [ptr, ec] = std::from_chars(ascii.data(), end, value);
    if (ec == std::errc::result_out_of_range && ptr == end) {
        return BeyondExtendedRange(ascii);
    }
    if (ec != std::errc() || ptr != end) {
        return 0.0L;
    }
    return value;
}

// Stores a value within the limits and shows it with the fixed decimals; OnChange tells of a change
// of the text only, so a step held at a limit raises nothing.
void OffsetField::Rewrite(long double value) {
    std::u16string text = FormatOffset(value, decimalPlaces_, separators_);
    storedValue_ = value;
    typed_ = false;
    if (text == text_) {
        return;
    }
    text_ = std::move(text);
    if (onTextRewritten_) {
        onTextRewritten_();
    }
    Changed();
}

void OffsetField::Changed() {
    if (!loading_ && onChange_) {
        onChange_();
    }
}

} // namespace mirelon
