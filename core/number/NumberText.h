// SPDX-License-Identifier: MIT
// Number text of the numeric fields: the display format, the input syntax and its character check.
// Separators come from the caller so that the core stays free of any locale machinery.
#pragma once

#include <charconv>
#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace mirelon {

struct NumberSeparators {
    char16_t decimal = u'.';
    char16_t group = u',';
};

// The decimals a display format such as "#0.####" asks for: '0' places always shown, '#' places
// shown when not zero.
struct DisplayFormat {
    int minDecimals = 0;
    int maxDecimals = 4;
};
DisplayFormat ParseDisplayFormat(std::u16string_view formatStr);
// Every decimal of the shortest form that reads back to the same double.
inline constexpr DisplayFormat kFullPrecision{0, std::numeric_limits<int>::max()};

// The shortest decimal digits that read back to the same double, plain ("0.001") or scientific
// ("1e-03"), with '.' as the point: what every full-precision text of a double starts from.
std::string ShortestText(double value, std::chars_format form);

// An ASCII number text with the decimal separator in place of '.'.
std::u16string WithDecimalSeparator(std::string_view ascii, NumberSeparators separators);

// Rounds half away from zero on the shortest decimal form of the value; magnitudes of 1e18 and more
// use a scientific form ("1.5E+20") that reads back to the same double.
std::u16string FormatNumber(double value, DisplayFormat format, NumberSeparators separators);

// Puts `group` between every three digits of the whole part of a plain number text, which ends at
// `integerEnd` and may start with a minus sign.
void GroupThousands(std::u16string& text, std::size_t integerEnd, char16_t group);

bool IsDigit(char16_t c);
// The value of a hexadecimal digit of either case, or -1.
int HexDigit(char16_t c);

// The characters a field lets the user type into a number: digits, one decimal separator (never in
// front of a sign) where the field has decimals, and one of `signs` in first place only.
struct TypedNumberRule {
    std::u16string_view signs;
    bool decimals = true;
    // Whether a digit may still go in front of a sign that stands first.
    bool digitBeforeSign = true;
};
bool AcceptsTypedCharacter(char16_t key, std::u16string_view text, std::size_t position, char16_t decimal,
                           TypedNumberRule rule);

struct NumberReading {
    enum class Kind { Number, Invalid, NotConvertible };
    Kind kind = Kind::Number;
    double value = 0.0;
    // Inclusive range of the invalid characters, for Kind::Invalid.
    std::size_t firstInvalid = 0;
    std::size_t lastInvalid = 0;
};

// Reads a field's text: sign, digits, group and decimal separators, exponent, a trailing
// multiplier letter and the base prefixes "!", "$", "%", "&".
NumberReading ReadNumber(std::u16string_view text, NumberSeparators separators);

// The conversion error for a text that passes the character check but does not convert.
[[noreturn]] void ThrowConversionError(std::u16string_view text);

// The character at text[i], a surrogate pair read as one; moves `i` past it.
char32_t NextCodePoint(std::u16string_view text, std::size_t& i);

std::string ToUtf8(std::u16string_view text);
// The text of well-formed UTF-8 (no overlong form, no surrogate, nothing past U+10FFFF); none for
// any other bytes.
std::optional<std::u16string> FromUtf8(std::string_view bytes);

// The double nearest to the shortest decimal that reads back to `value`: 0.1f gives 0.1, not
// 0.100000001490116, so a float reads as the number it was made from.
double ShortestDecimalOf(float value);

} // namespace mirelon
