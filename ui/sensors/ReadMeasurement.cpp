// SPDX-License-Identifier: MIT
#include "sensors/ReadMeasurement.h"

#include <charconv>
#include <string>

namespace mirelon {

namespace {

bool IsAsciiDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

// Copies the digits from `at` on into `ascii`; how many there were.
std::size_t TakeDigits(std::u16string_view text, std::size_t& at, std::string& ascii) {
    const std::size_t first = at;
    for (; at < text.size() && IsAsciiDigit(text[at]); ++at) {
        ascii.push_back(static_cast<char>(text[at]));
    }
    return at - first;
}

void TakeSign(std::u16string_view text, std::size_t& at, std::string& ascii) {
    if (at < text.size() && (text[at] == u'+' || text[at] == u'-')) {
        if (text[at] == u'-') { // from_chars reads a minus sign only
            ascii.push_back('-');
        }
        ++at;
    }
}

} // namespace

std::optional<double> ReadMeasurement(std::u16string_view text) {
    std::string ascii;
    std::size_t at = 0;
    TakeSign(text, at, ascii);
    std::size_t digits = TakeDigits(text, at, ascii);
    if (at < text.size() && (text[at] == u'.' || text[at] == u',')) {
        ascii.push_back('.');
        ++at;
        digits += TakeDigits(text, at, ascii);
    }
    if (digits == 0) {
        return std::nullopt;
    }
    if (at < text.size() && (text[at] == u'e' || text[at] == u'E')) {
        ascii.push_back('e');
        ++at;
        TakeSign(text, at, ascii);
        if (TakeDigits(text, at, ascii) == 0) {
            return std::nullopt;
        }
    }
    if (at != text.size()) {
        return std::nullopt;
    }
    double value = 0.0;
    const auto [end, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    if (error != std::errc{} || end != ascii.data() + ascii.size()) {
        return std::nullopt;
    }
    return value;
}

} // namespace mirelon
