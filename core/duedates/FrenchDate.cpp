// SPDX-License-Identifier: MIT
#include "duedates/FrenchDate.h"

#include <cstdio>
#include <cstdlib>

namespace mirelon {

namespace {
std::u16string Ascii(const char* text) {
    std::u16string wide;
    for (const char* c = text; *c != '\0'; ++c) {
        wide.push_back(static_cast<char16_t>(*c));
    }
    return wide;
}
} // namespace

std::u16string FrenchDateText(std::chrono::year_month_day date) {
    char text[32];
    std::snprintf(text, sizeof text, "%02u/%02u/%04d", unsigned(date.day()), unsigned(date.month()),
                  int(date.year()));
    return Ascii(text);
}

std::u16string FrenchDateTimeText(std::chrono::year_month_day date, std::chrono::minutes timeOfDay,
                                  std::chrono::minutes offsetMinutes) {
    const long offset = static_cast<long>(offsetMinutes.count());
    char text[96];
    std::snprintf(text, sizeof text, " %02ld:%02ld (UTC%c%02ld:%02ld)",
                  static_cast<long>(timeOfDay.count() / 60), static_cast<long>(timeOfDay.count() % 60),
                  offset < 0 ? '-' : '+', std::labs(offset) / 60, std::labs(offset) % 60);
    return FrenchDateText(date) + Ascii(text);
}

} // namespace mirelon
