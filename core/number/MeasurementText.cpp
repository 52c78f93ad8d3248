// SPDX-License-Identifier: MIT
#include "number/MeasurementText.h"

#include "number/NumberText.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

namespace mirelon {

namespace {

bool IsSign(char16_t c) {
    return c == u'+' || c == u'-';
}

bool IsSeparator(char16_t c) {
    return c == u'.' || c == u',';
}

// The letters the main window's fields read as a factor after a number ("1k", "300m").
bool IsMultiplierLetter(char16_t c) {
    return std::u16string_view(u"EPTGMkmunpfa").find(c) != std::u16string_view::npos;
}

// Spaces and apostrophes that some locales put between groups of three digits.
bool IsGroupCharacter(char16_t c) {
    return c == u' ' || c == u'\u00A0' || c == u'\u202F' || c == u'\u2009' || c == u'\'' || c == u'\u2019';
}

// Unicode's white space: what a paste or a spreadsheet cell brings around a number.
bool IsWhiteSpace(char16_t c) {
    return (c >= u'\t' && c <= u'\r') || c == u' ' || c == u'\u0085' || c == u'\u00A0' || c == u'\u1680' ||
           (c >= u'\u2000' && c <= u'\u200A') || c == u'\u2028' || c == u'\u2029' || c == u'\u202F' ||
           c == u'\u205F' || c == u'\u3000';
}

std::u16string_view WithoutOuterSpace(std::u16string_view text) {
    while (!text.empty() && IsWhiteSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsWhiteSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

} // namespace

bool IsInvisibleCharacter(char32_t c) {
    if (c >= 0x20 && c < 0x7F) {
        return false; // printable ASCII, nearly every character a number is typed with
    }
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0xAD || (c >= 0x600 && c <= 0x605) || c == 0x61C ||
           c == 0x6DD || c == 0x70F || c == 0x180E || (c >= 0x200B && c <= 0x200F) ||
           (c >= 0x202A && c <= 0x202E) || (c >= 0x2060 && c <= 0x2064) || (c >= 0x2066 && c <= 0x206F) ||
           c == 0xFEFF || (c >= 0xFFF9 && c <= 0xFFFB) || (c >= 0x1D173 && c <= 0x1D17A) || c == 0xE0001 ||
           (c >= 0xE0020 && c <= 0xE007F);
}

namespace {

// The first invisible character of the text, if it has one.
std::optional<char32_t> FirstInvisible(std::u16string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        if (const char32_t c = NextCodePoint(text, i); IsInvisibleCharacter(c)) {
            return c;
        }
    }
    return std::nullopt;
}

// Sign, digits and separators, exponent: the shape of a number, before the separators are counted.
struct Shape {
    bool wellFormed = false;
    int separators = 0;
};

Shape ShapeOf(std::u16string_view text) {
    std::size_t pos = !text.empty() && IsSign(text[0]) ? 1 : 0;
    Shape shape;
    bool digits = false;
    for (; pos < text.size() && (IsDigit(text[pos]) || IsSeparator(text[pos])); ++pos) {
        digits = digits || IsDigit(text[pos]);
        shape.separators += IsSeparator(text[pos]) ? 1 : 0;
    }
    if (pos < text.size() && (text[pos] == u'e' || text[pos] == u'E')) {
        ++pos;
        if (pos < text.size() && IsSign(text[pos])) {
            ++pos;
        }
        const std::size_t exponentStart = pos;
        while (pos < text.size() && IsDigit(text[pos])) {
            ++pos;
        }
        digits = digits && pos > exponentStart;
    }
    shape.wellFormed = digits && pos == text.size();
    return shape;
}

bool IsNumberShape(std::u16string_view text) {
    const Shape shape = ShapeOf(text);
    return shape.wellFormed && shape.separators <= 1;
}

// Converted straight to the nearest double.
MeasurementReading Converted(std::u16string_view text) {
    const bool negative = text[0] == u'-';
    std::string ascii;
    for (const char16_t c : text.substr(IsSign(text[0]) ? 1 : 0)) {
        ascii.push_back(IsSeparator(c) ? '.' : static_cast<char>(c));
    }
    double value = 0.0;
    const auto [end, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    if (error != std::errc() || end != ascii.data() + ascii.size() || !std::isfinite(value)) {
        return {MeasurementProblem::BeyondRange};
    }
    return {MeasurementProblem::None, negative ? -value : value};
}

MeasurementProblem ProblemOf(std::u16string_view text) {
    const std::u16string_view unsigned_ = text.substr(IsSign(text[0]) ? 1 : 0);
    if (unsigned_.empty()) {
        return MeasurementProblem::LoneSign;
    }
    if (unsigned_.size() == 1 && IsSeparator(unsigned_[0])) {
        return MeasurementProblem::LoneSeparator;
    }
    if (ShapeOf(text).wellFormed) {
        return MeasurementProblem::SecondSeparator;
    }
    const std::u16string_view beforeLetter = text.substr(0, text.size() - 1);
    if (IsMultiplierLetter(text.back()) &&
        (beforeLetter.empty() || (beforeLetter.size() == 1 && IsSign(beforeLetter[0])) ||
         ShapeOf(beforeLetter).wellFormed)) {
        return MeasurementProblem::MultiplierLetter;
    }
    std::u16string ungrouped;
    bool grouped = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!IsGroupCharacter(text[i])) {
            ungrouped.push_back(text[i]);
        } else if (i > 0 && i + 1 < text.size() && IsDigit(text[i - 1]) && IsDigit(text[i + 1])) {
            grouped = true;
        } else {
            return MeasurementProblem::NotANumber;
        }
    }
    if (grouped && ShapeOf(ungrouped).wellFormed) {
        return MeasurementProblem::GroupSeparator;
    }
    return MeasurementProblem::NotANumber;
}

} // namespace

MeasurementReading ReadMeasurement(std::u16string_view typed) {
    const std::u16string_view text = WithoutOuterSpace(typed);
    if (text.empty()) {
        return {MeasurementProblem::Empty};
    }
    if (const std::optional<char32_t> invisible = FirstInvisible(text)) {
        return {.problem = MeasurementProblem::InvisibleCharacter, .character = *invisible};
    }
    if (text.find(u'%') != std::u16string_view::npos) {
        return {MeasurementProblem::Percent};
    }
    if (text[0] == u'!' || text[0] == u'$' || text[0] == u'&') {
        return {MeasurementProblem::BasePrefix};
    }
    if (IsNumberShape(text)) {
        return Converted(text);
    }
    return {ProblemOf(text)};
}

std::optional<double> MeasurementValue(std::u16string_view text) {
    const MeasurementReading reading = ReadMeasurement(text);
    return reading.IsNumber() ? std::optional<double>(reading.value) : std::nullopt;
}

std::optional<std::u16string> MeasurementTextToKeep(std::u16string_view text) {
    const std::u16string_view kept = WithoutOuterSpace(text);
    if (FirstInvisible(kept)) {
        return std::nullopt;
    }
    return std::u16string(kept);
}

std::u16string ProblemText(const MeasurementReading& reading) {
    switch (reading.problem) {
    case MeasurementProblem::LoneSign:
        return u"signe sans chiffres";
    case MeasurementProblem::LoneSeparator:
        return u"séparateur décimal sans chiffres";
    case MeasurementProblem::SecondSeparator:
        return u"plus d'un séparateur décimal";
    case MeasurementProblem::GroupSeparator:
        return u"séparateur de milliers non admis";
    case MeasurementProblem::MultiplierLetter:
        return u"lettre de multiple non admise";
    case MeasurementProblem::BasePrefix:
        return u"préfixe de base non admis";
    case MeasurementProblem::Percent:
        return u"« % » non admis";
    case MeasurementProblem::InvisibleCharacter: {
        char code[16];
        std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(reading.character));
        return u"caractère invisible " + std::u16string(code, code + std::char_traits<char>::length(code));
    }
    case MeasurementProblem::BeyondRange:
        return u"hors de la plage des nombres";
    case MeasurementProblem::None:
    case MeasurementProblem::Empty:
    case MeasurementProblem::NotANumber:
        break;
    }
    return {};
}

} // namespace mirelon
