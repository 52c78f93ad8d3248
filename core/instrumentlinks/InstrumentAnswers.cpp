// SPDX-License-Identifier: MIT
#include "instrumentlinks/InstrumentAnswers.h"

#include "number/RoundTripText.h"

#include <charconv>
#include <cmath>
#include <vector>

namespace mirelon {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// Instruments flag an overload with 9.9E37 and a missing value with 9.91E37.
constexpr double kOverloadCode = 9.9e37;

std::string Escaped(unsigned char c) {
    switch (c) {
    case '\n':
        return "\\n";
    case '\r':
        return "\\r";
    case '\t':
        return "\\t";
    default:
        break;
    }
    if (c >= 0x20 && c <= 0x7e) {
        return std::string(1, static_cast<char>(c));
    }
    constexpr char kHex[] = "0123456789ABCDEF";
    return std::string{'\\', 'x', kHex[c >> 4], kHex[c & 0xf]};
}

} // namespace

std::string SourceCommandText(std::string_view command, double value) {
    const std::string number = RoundTripText(value);
    std::string text;
    std::size_t start = 0;
    for (std::size_t at = command.find(kValuePlaceholder); at != std::string_view::npos;
         at = command.find(kValuePlaceholder, start)) {
        text.append(command.substr(start, at - start)).append(number);
        start = at + kValuePlaceholder.size();
    }
    return text.append(command.substr(start));
}

std::optional<double> MeasuredValue(std::string_view answer) {
    std::string_view text = Trimmed(answer);
    // from_chars takes no plus sign, which instruments often write.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
            return std::nullopt;
        }
    }
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value, std::chars_format::general);
    if (text.empty() || error != std::errc{} || stop != end || !std::isfinite(value) ||
        std::abs(value) >= kOverloadCode) {
        return std::nullopt;
    }
    return value;
}

bool IsNoErrorAnswer(std::string_view answer) {
    std::string_view text = Trimmed(answer);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    const std::size_t comma = text.find(',');
    if (comma == std::string_view::npos || comma == 0) {
        return false;
    }
    for (char c : text.substr(0, comma)) {
        if (c != '0') {
            return false;
        }
    }
    return true;
}

std::string QuotedAnswer(std::string_view answer) {
    static constexpr std::string_view kEllipsis = "\u2026";
    std::vector<std::string> pieces;
    std::size_t characters = 0;
    for (char c : answer) {
        pieces.push_back(Escaped(static_cast<unsigned char>(c)));
        characters += pieces.back().size();
    }
    if (characters <= kQuotedAnswerLength) {
        std::string whole;
        for (const std::string& piece : pieces) {
            whole += piece;
        }
        return whole;
    }
    std::string cut;
    std::size_t length = 0;
    for (const std::string& piece : pieces) {
        if (length + piece.size() > kQuotedAnswerLength - 1) {
            break;
        }
        cut += piece;
        length += piece.size();
    }
    return cut.append(kEllipsis);
}

} // namespace mirelon
