// SPDX-License-Identifier: MIT
#include "duedates/TypedDate.h"

#include <optional>
#include <vector>

namespace mirelon {

namespace {
bool IsBlank(char16_t c) {
    return c == u' ' || c == u'\t';
}

// The runs of digits between `separator`s, each of between `shortest` and `longest` digits in turn.
std::optional<std::vector<int>> Fields(std::u16string_view text, char16_t separator,
                                       const std::vector<std::pair<int, int>>& widths) {
    std::vector<int> fields;
    std::size_t pos = 0;
    for (std::size_t i = 0; i < widths.size(); ++i) {
        if (i > 0) {
            if (pos >= text.size() || text[pos] != separator) {
                return std::nullopt;
            }
            ++pos;
        }
        int value = 0;
        int digits = 0;
        for (; pos < text.size() && text[pos] >= u'0' && text[pos] <= u'9'; ++pos, ++digits) {
            value = value * 10 + (text[pos] - u'0');
        }
        if (digits < widths[i].first || digits > widths[i].second) {
            return std::nullopt;
        }
        fields.push_back(value);
    }
    return pos == text.size() ? std::optional(fields) : std::nullopt;
}
} // namespace

TypedDate ReadTypedDate(std::u16string_view text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    if (text.empty()) {
        return {};
    }
    int year = 0;
    unsigned month = 0;
    unsigned day = 0;
    if (const auto iso = Fields(text, u'-', {{4, 4}, {2, 2}, {2, 2}})) {
        year = (*iso)[0];
        month = static_cast<unsigned>((*iso)[1]);
        day = static_cast<unsigned>((*iso)[2]);
    } else if (const auto french = Fields(text, u'/', {{1, 2}, {1, 2}, {4, 4}})) {
        day = static_cast<unsigned>((*french)[0]);
        month = static_cast<unsigned>((*french)[1]);
        year = (*french)[2];
    } else {
        return {DateProblem::Shape};
    }
    // The calendar the register keeps has no year 0.
    const std::chrono::year_month_day date{std::chrono::year{year}, std::chrono::month{month},
                                           std::chrono::day{day}};
    return year >= 1 && date.ok() ? TypedDate{DateProblem::None, date} : TypedDate{DateProblem::Nonexistent};
}

} // namespace mirelon
