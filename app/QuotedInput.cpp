// SPDX-License-Identifier: MIT
#include "QuotedInput.h"

#include "number/MeasurementText.h"
#include "number/NumberText.h"

#include <cstdio>

namespace mirelon {

namespace {

// Turns arbitrary bytes into a short quotation: QuotedInput takes one character at a time off the
// front, as measured by CharacterLength, and copies or escapes it until the bytes or the allowed
// count run out.
constexpr std::size_t kShownCharacters = 40;
constexpr std::size_t kLongestUtf8 = 4;

std::string Escaped(const char* format, unsigned value) {
    char text[16];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// The length of the one UTF-8 character that starts the bytes, 0 when they start with no character.
std::size_t CharacterLength(std::string_view bytes, char32_t& character) {
    // Tries the shortest prefix first: for "é" (C3 A9), one byte is no valid text and two are,
    // giving 2.
    for (std::size_t length = 1; length <= kLongestUtf8 && length <= bytes.size(); ++length) {
        if (const auto text = FromUtf8(bytes.substr(0, length))) {
            std::size_t start = 0;
            character = NextCodePoint(*text, start);
            return length;
        }
    }
    return 0;
}

} // namespace

std::string QuotedInput(std::string_view bytes) {
    std::string quoted = "« ";
    std::size_t shown = 0;
    for (; !bytes.empty() && shown < kShownCharacters; ++shown) {
        char32_t character = 0;
        const std::size_t length = CharacterLength(bytes, character);
        if (length == 0) {
            // Without the cast, a signed char such as E9 would widen to FFFFFFE9 and print eight
            // digits.
            quoted += Escaped("\\x%02X", static_cast<unsigned char>(bytes.front()));
        } else if (character == U'\\') {
            quoted += "\\\\";
        } else if (IsInvisibleCharacter(character)) {
            quoted += Escaped(character < 0x80 ? "\\x%02X" : "\\u{%04X}", static_cast<unsigned>(character));
        } else {
            quoted += bytes.substr(0, length);
        }
        // An undecodable byte is dropped alone, so the loop still advances and a valid character
        // right after it is shown.
        bytes.remove_prefix(length == 0 ? 1 : length);
    }
    return quoted + (bytes.empty() ? " »" : "… »");
}

} // namespace mirelon
