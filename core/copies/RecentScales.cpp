// SPDX-License-Identifier: MIT
#include "copies/RecentScales.h"

#include "number/RoundTripText.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace mirelon {

namespace {
constexpr NumberSeparators kSettingSeparators{u'.', u','};

double Shown(double value, DisplayFormat format) {
    return ReadNumber(FormatNumber(value, format, kSettingSeparators), kSettingSeparators).value;
}
} // namespace

Scales ShownPair(const Scales& pair, DisplayFormat format) {
    return {Shown(pair.a, format), Shown(pair.b, format), Shown(pair.x, format), Shown(pair.y, format)};
}

std::vector<Scales> WithRecent(std::vector<Scales> recent, const Scales& pair) {
    std::erase(recent, pair);
    recent.insert(recent.begin(), pair);
    if (recent.size() > kRecentScaleCount) {
        recent.resize(kRecentScaleCount);
    }
    return recent;
}

std::u16string PairCaption(const Scales& pair, DisplayFormat format, NumberSeparators separators) {
    const auto shown = [&](double value) { return FormatNumber(value, format, separators); };
    return shown(pair.a) + u" … " + shown(pair.b) + u" → " + shown(pair.x) + u" … " + shown(pair.y);
}

std::string PairSetting(const Scales& pair) {
    return RoundTripText(pair.a) + ' ' + RoundTripText(pair.b) + ' ' + RoundTripText(pair.x) + ' ' +
           RoundTripText(pair.y);
}

std::optional<Scales> ReadPairSetting(std::string_view text) {
    double numbers[4] = {};
    const char* p = text.data();
    const char* end = text.data() + text.size();
    for (std::size_t i = 0; i < std::size(numbers); ++i) {
        if (i > 0) {
            if (p == end || *p != ' ') {
                return std::nullopt;
            }
            ++p;
        }
        const auto [next, ec] = std::from_chars(p, end, numbers[i]);
        if (ec != std::errc() || !std::isfinite(numbers[i])) {
            return std::nullopt;
        }
        p = next;
    }
    const Scales pair{numbers[0], numbers[1], numbers[2], numbers[3]};
    if (p != end || !(pair.a < pair.b) || !(pair.x < pair.y)) {
        return std::nullopt;
    }
    return pair;
}

} // namespace mirelon
