// SPDX-License-Identifier: MIT
#include "instrumentlinks/LinkFields.h"

#include <charconv>

namespace mirelon {

namespace {

bool IsAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

std::optional<int> ParseDecimal(std::string_view text, int low, int high) {
    if (text.empty() || text.size() > 5) {
        return std::nullopt;
    }
    for (char c : text) {
        if (!IsAsciiDigit(c)) {
            return std::nullopt;
        }
    }
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    if (value < low || value > high) {
        return std::nullopt;
    }
    return value;
}

bool IsHostLabel(std::string_view label) {
    if (label.empty() || label.size() > 63 || label.front() == '-' || label.back() == '-') {
        return false;
    }
    for (char c : label) {
        if (!IsAsciiLetter(c) && !IsAsciiDigit(c) && c != '-') {
            return false;
        }
    }
    return true;
}

template <typename Check> bool EveryLabel(std::string_view text, Check check, int& count) {
    count = 0;
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = text.find('.', start);
        const std::string_view label = text.substr(start, dot == std::string_view::npos ? dot : dot - start);
        ++count;
        if (!check(label)) {
            return false;
        }
        if (dot == std::string_view::npos) {
            return true;
        }
        start = dot + 1;
    }
}

bool AllDigitsAndDots(std::string_view text) {
    for (char c : text) {
        if (!IsAsciiDigit(c) && c != '.') {
            return false;
        }
    }
    return true;
}

bool IsIpv4Address(std::string_view text) {
    int count = 0;
    const bool numbers = EveryLabel(
        text,
        [](std::string_view part) {
            // A leading zero reads as octal to some resolvers, so "010" is no address of ours.
            const bool leadingZero = part.size() > 1 && part.front() == '0';
            return !leadingZero && part.size() <= 3 && ParseDecimal(part, 0, 255).has_value();
        },
        count);
    return numbers && count == 4;
}

} // namespace

bool IsValidHost(std::string_view text) {
    if (text.empty() || text.size() > 253) {
        return false;
    }
    // A name of digits and dots alone would be read as an address by the resolver, so it must be one.
    if (AllDigitsAndDots(text)) {
        return IsIpv4Address(text);
    }
    int count = 0;
    return EveryLabel(text, IsHostLabel, count);
}

std::optional<int> ParsePort(std::string_view text) {
    return ParseDecimal(text, 1, 65535);
}

std::optional<int> ParseRegister(std::string_view text) {
    return ParseDecimal(text, 0, 65535);
}

bool IsPrintableCommand(std::string_view text) {
    if (text.empty()) {
        return false;
    }
    for (char c : text) {
        if (c < 0x20 || c > 0x7e) {
            return false;
        }
    }
    return true;
}

} // namespace mirelon
