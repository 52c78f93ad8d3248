// SPDX-License-Identifier: MIT
#include "checks/ReadingValue.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace mirelon {

namespace {
bool IsAsciiDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// Digits from `i` on; how many.
int SkipDigits(const QString& text, qsizetype& i) {
    const qsizetype start = i;
    while (i < text.size() && IsAsciiDigit(text[i])) {
        ++i;
    }
    return static_cast<int>(i - start);
}

bool SkipSign(const QString& text, qsizetype& i) {
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        ++i;
        return true;
    }
    return false;
}
} // namespace

std::optional<double> ReadingValue(const QString& text) {
    qsizetype i = 0;
    SkipSign(text, i);
    int digits = SkipDigits(text, i);
    if (i < text.size() && (text[i] == u'.' || text[i] == u',')) {
        ++i;
        digits += SkipDigits(text, i);
    }
    if (digits == 0) {
        return std::nullopt;
    }
    if (i < text.size() && (text[i] == u'e' || text[i] == u'E')) {
        ++i;
        SkipSign(text, i);
        if (SkipDigits(text, i) == 0) {
            return std::nullopt;
        }
    }
    if (i != text.size()) {
        return std::nullopt;
    }
    std::string ascii = text.toStdString();
    std::replace(ascii.begin(), ascii.end(), ',', '.');
    // from_chars takes no plus sign.
    const char* first = ascii.data() + (ascii.front() == '+' ? 1 : 0);
    double value = 0;
    const auto [end, error] = std::from_chars(first, ascii.data() + ascii.size(), value);
    if (error != std::errc() || end != ascii.data() + ascii.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

} // namespace mirelon
