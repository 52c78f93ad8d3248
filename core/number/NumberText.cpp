// SPDX-License-Identifier: MIT
#include "number/NumberText.h"

#include "number/Exception.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace mirelon {

bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

int HexDigit(char16_t c) {
    if (IsDigit(c)) {
        return c - u'0';
    }
    if (c >= u'a' && c <= u'f') {
        return c - u'a' + 10;
    }
    if (c >= u'A' && c <= u'F') {
        return c - u'A' + 10;
    }
    return -1;
}

bool AcceptsTypedCharacter(char16_t key, std::u16string_view text, std::size_t position, char16_t decimal,
                           TypedNumberRule rule) {
    const auto isSign = [&rule](char16_t c) { return rule.signs.find(c) != std::u16string_view::npos; };
    if (IsDigit(key)) {
        return rule.digitBeforeSign || position > 0 || text.empty() || !isSign(text.front());
    }
    if (key == decimal) {
        const bool beforeSign = position < text.size() && isSign(text[position]);
        return rule.decimals && text.find(decimal) == std::u16string_view::npos && !beforeSign;
    }
    if (isSign(key)) {
        return position == 0 && std::none_of(text.begin(), text.end(), isSign);
    }
    return false;
}

void GroupThousands(std::u16string& text, std::size_t integerEnd, char16_t group) {
    constexpr std::size_t kGroupSize = 3;
    const std::size_t begin = text.starts_with(u'-') ? 1 : 0;
    for (std::size_t split = integerEnd; split > begin + kGroupSize; split -= kGroupSize) {
        text.insert(split - kGroupSize, 1, group);
    }
}

namespace {

constexpr std::size_t kNumberBuffer = 400; // longer than the fixed form of any double

struct Multiplier {
    char16_t letter;
    float factor;
};

// The factors are deliberately single precision: "5m" reads as 5 * float(1e-3).
constexpr std::array<Multiplier, 12> kMultipliers{{{u'E', 1e18f},
                                                   {u'P', 1e15f},
                                                   {u'T', 1e12f},
                                                   {u'G', 1e9f},
                                                   {u'M', 1e6f},
                                                   {u'k', 1e3f},
                                                   {u'm', 1e-3f},
                                                   {u'u', 1e-6f},
                                                   {u'n', 1e-9f},
                                                   {u'p', 1e-12f},
                                                   {u'f', 1e-15f},
                                                   {u'a', 1e-18f}}};

std::optional<float> MultiplierFactor(char16_t c, bool onlyAboveOne) {
    for (const auto& m : kMultipliers) {
        if (m.letter == c && (!onlyAboveOne || m.factor > 1.0f)) {
            return m.factor;
        }
    }
    return std::nullopt;
}

// Collects the positions of invalid characters while a reader walks the text.
class InvalidMarks {
public:
    void Mark(std::size_t pos) {
        if (!any_) {
            first_ = pos;
        }
        any_ = true;
        last_ = pos;
    }
    bool Any() const { return any_; }
    NumberReading Reading() const {
        NumberReading r;
        r.kind = NumberReading::Kind::Invalid;
        r.firstInvalid = first_;
        r.lastInvalid = last_;
        return r;
    }

private:
    bool any_ = false;
    std::size_t first_ = 0;
    std::size_t last_ = 0;
};

NumberReading NotConvertible() {
    NumberReading r;
    r.kind = NumberReading::Kind::NotConvertible;
    return r;
}

// The platform's conversion of plain decimal digits, to extended precision like the rest of the
// reader's arithmetic; nullopt for a text it rejects.
std::optional<long double> ToExtended(std::string_view digits) {
    long double value = 0.0L;
    const auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (ec != std::errc() || ptr != digits.data() + digits.size()) {
        return std::nullopt;
    }
    return value;
}

// Narrows an extended result to the double a field stores; numbers beyond the double range are not
// stored as infinities.
NumberReading Finish(long double value) {
    const double narrowed = static_cast<double>(value);
    if (!std::isfinite(narrowed)) {
        return NotConvertible();
    }
    NumberReading r;
    r.value = narrowed;
    return r;
}

// Digits of one radix after a prefix: no sign, no exponent, no multiplier.
NumberReading ReadRadixDigits(std::u16string_view text, std::size_t start, int radix) {
    InvalidMarks invalid;
    long double acc = 0.0L;
    for (std::size_t i = start; i < text.size(); ++i) {
        const int d = HexDigit(text[i]);
        if (d < 0 || d >= radix) {
            invalid.Mark(i);
        } else {
            acc = acc * radix + d;
        }
    }
    return invalid.Any() ? invalid.Reading() : Finish(acc);
}

// Decimal numbers, and with integerOnly the "%" form: no decimal separator, no exponent and only
// the multipliers above one.
NumberReading ReadDecimal(std::u16string_view text, std::size_t start, NumberSeparators seps,
                          bool integerOnly) {
    InvalidMarks invalid;
    std::size_t end = text.size();
    std::size_t pos = start;
    bool negative = false;
    bool hasSign = false;
    if (pos < end && (text[pos] == u'+' || text[pos] == u'-')) {
        negative = text[pos] == u'-';
        hasSign = true;
        ++pos;
    }
    float factor = 1.0f;
    if (end > pos) {
        if (auto f = MultiplierFactor(text[end - 1], integerOnly)) {
            factor = *f;
            --end;
        }
    }
    const bool multiplierOnly = factor != 1.0f && end == pos;

    std::string mantissa;
    bool seenDecimal = false;
    bool mantissaDigits = false;
    std::size_t i = pos;
    for (; i < end; ++i) {
        const char16_t c = text[i];
        if (IsDigit(c)) {
            mantissa.push_back(static_cast<char>(c));
            mantissaDigits = true;
        } else if (c == seps.group) {
            continue;
        } else if (c == seps.decimal && !integerOnly && !seenDecimal) {
            mantissa.push_back('.');
            seenDecimal = true;
        } else if ((c == u'e' || c == u'E') && !integerOnly) {
            break;
        } else {
            invalid.Mark(i);
        }
    }
    const bool hasExponent = i < end;
    bool exponentNegative = false;
    int exponent = 0;
    bool exponentRanOn = false;
    if (hasExponent) {
        std::size_t j = i + 1;
        if (j < end && (text[j] == u'+' || text[j] == u'-')) {
            exponentNegative = text[j] == u'-';
            ++j;
        }
        for (; j < end; ++j) {
            if (!IsDigit(text[j])) {
                invalid.Mark(j);
            } else if (exponent >= 500) {
                exponentRanOn = true;
            } else {
                exponent = exponent * 10 + (text[j] - u'0');
            }
        }
    }
    if (invalid.Any()) {
        return invalid.Reading();
    }
    if (multiplierOnly) {
        return Finish((negative ? -1.0L : 1.0L) * static_cast<long double>(factor));
    }
    if (hasExponent && !mantissaDigits && !seenDecimal) {
        if (hasSign) {
            return NotConvertible(); // "-e5": a sign directly before the exponent
        }
        // Nothing was collected before the exponent, so the mantissa is empty: "e5" reads as 1e5.
        mantissa.push_back('1');
        mantissaDigits = true;
    }
    if (exponentRanOn) {
        return NotConvertible();
    }
    if (!mantissaDigits) {
        return Finish(negative ? -0.0L : 0.0L);
    }
    mantissa += 'e';
    if (exponentNegative) {
        mantissa += '-';
    }
    mantissa += std::to_string(exponent);
    std::optional<long double> converted = ToExtended(mantissa);
    if (!converted) {
        return NotConvertible();
    }
    long double value = *converted;
    if (negative) {
        value = -value;
    }
    return Finish(value * static_cast<long double>(factor));
}

// Rounds a plain decimal digit string half away from zero to `decimals` places.
std::string RoundDecimalText(const std::string& digits, int decimals) {
    const auto point = digits.find('.');
    if (point == std::string::npos || static_cast<int>(digits.size() - point - 1) <= decimals) {
        return digits;
    }
    std::string kept = digits.substr(0, point + 1 + decimals);
    const bool roundUp = digits[point + 1 + decimals] >= '5';
    if (roundUp) {
        int k = static_cast<int>(kept.size()) - 1;
        for (; k >= 0; --k) {
            if (kept[k] == '.') {
                continue;
            }
            if (kept[k] == '9') {
                kept[k] = '0';
            } else {
                ++kept[k];
                break;
            }
        }
        if (k < 0) {
            kept.insert(kept.begin(), '1');
        }
    }
    return kept;
}

} // namespace

std::string ShortestText(double value, std::chars_format form) {
    std::array<char, kNumberBuffer> buf{};
    const auto res = std::to_chars(buf.data(), buf.data() + buf.size(), value, form);
    return std::string(buf.data(), res.ptr);
}

std::u16string WithDecimalSeparator(std::string_view ascii, NumberSeparators separators) {
    std::u16string out;
    out.reserve(ascii.size());
    for (const char c : ascii) {
        out.push_back(c == '.' ? separators.decimal : static_cast<char16_t>(c));
    }
    return out;
}

DisplayFormat ParseDisplayFormat(std::u16string_view formatStr) {
    DisplayFormat f{0, 0};
    const auto point = formatStr.find(u'.');
    if (point == std::u16string_view::npos) {
        return f;
    }
    for (std::size_t i = point + 1; i < formatStr.size(); ++i) {
        if (formatStr[i] == u'0') {
            ++f.minDecimals;
            ++f.maxDecimals;
        } else if (formatStr[i] == u'#') {
            ++f.maxDecimals;
        } else {
            break;
        }
    }
    return f;
}

std::u16string FormatNumber(double value, DisplayFormat format, NumberSeparators seps) {
    if (std::isnan(value)) {
        return u"NAN";
    }
    if (std::isinf(value)) {
        return value < 0 ? u"-INF" : u"INF";
    }
    if (std::fabs(value) >= 1e18) {
        // The shortest digits of a double can land, once converted to extended precision, just on
        // the other side of a rounding midpoint and narrow to the neighbouring double: then show
        // one digit more until the reader's own conversion gives the value back.
        std::string text = ShortestText(value, std::chars_format::scientific);
        for (int precision = std::numeric_limits<double>::max_digits10 - 1;
             static_cast<double>(ToExtended(text).value_or(0.0L)) != value; ++precision) {
            std::array<char, kNumberBuffer> buf{};
            const auto res = std::to_chars(buf.data(), buf.data() + buf.size(), value,
                                           std::chars_format::scientific, precision);
            text.assign(buf.data(), res.ptr);
        }
        for (char& c : text) {
            if (c == 'e') {
                c = 'E';
            }
        }
        return WithDecimalSeparator(text, seps);
    }
    const bool negative = std::signbit(value);
    std::string text =
        RoundDecimalText(ShortestText(std::fabs(value), std::chars_format::fixed), format.maxDecimals);
    auto point = text.find('.');
    if (point == std::string::npos) {
        point = text.size();
        text.push_back('.');
    }
    int decimals = static_cast<int>(text.size() - point - 1);
    while (decimals < format.minDecimals) {
        text.push_back('0');
        ++decimals;
    }
    while (decimals > format.minDecimals && text.back() == '0') {
        text.pop_back();
        --decimals;
    }
    if (text.back() == '.') {
        text.pop_back();
    }
    const bool zero = text.find_first_not_of("0.") == std::string::npos;
    if (negative && !zero) {
        text.insert(text.begin(), '-');
    }
    return WithDecimalSeparator(text, seps);
}

NumberReading ReadNumber(std::u16string_view text, NumberSeparators seps) {
    if (!text.empty()) {
        switch (text[0]) {
        case u'!':
            return ReadDecimal(text, 1, seps, false);
        case u'$':
            return ReadRadixDigits(text, 1, 16);
        case u'%':
            return ReadDecimal(text, 1, seps, true);
        case u'&':
            return ReadRadixDigits(text, 1, 2);
        default:
            break;
        }
    }
    return ReadDecimal(text, 0, seps, false);
}

void ThrowConversionError(std::u16string_view text) {
    throw EConvertError("'" + ToUtf8(text) + "' n'est pas une valeur en virgule flottante correcte");
}

char32_t NextCodePoint(std::u16string_view text, std::size_t& i) {
    char32_t cp = text[i++];
    if (cp >= 0xD800 && cp <= 0xDBFF && i < text.size() && text[i] >= 0xDC00 && text[i] <= 0xDFFF) {
        cp = 0x10000 + ((cp - 0xD800) << 10) + (text[i++] - 0xDC00);
    }
    return cp;
}

std::string ToUtf8(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const char32_t cp = NextCodePoint(text, i);
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

std::optional<std::u16string> FromUtf8(std::string_view bytes) {
    std::u16string out;
    out.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        const std::size_t length = lead < 0x80   ? 1
                                   : lead < 0xC2 ? 0
                                   : lead < 0xE0 ? 2
                                   : lead < 0xF0 ? 3
                                   : lead < 0xF5 ? 4
                                                 : 0;
        if (length == 0 || i + length > bytes.size()) {
            return std::nullopt;
        }
        char32_t cp = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            if ((next & 0xC0) != 0x80) {
                return std::nullopt;
            }
            cp = (cp << 6) | (next & 0x3F);
        }
        constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
        if (cp < kLeast[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            return std::nullopt;
        }
        if (cp >= 0x10000) {
            out.push_back(static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
        i += length;
    }
    return out;
}

double ShortestDecimalOf(float value) {
    std::array<char, kNumberBuffer> buf{};
    const auto res = std::to_chars(buf.data(), buf.data() + buf.size(), value);
    double widened = value;
    std::from_chars(buf.data(), res.ptr, widened);
    return widened;
}

} // namespace mirelon
