// SPDX-License-Identifier: MIT
// libFuzzer target for the number text of the fields: reading any text fails only by its result, and
// every number read or given, once formatted, reads back within half the last digit shown, in the
// fields' syntax and in the strict syntax of a record alike.
#include "number/MeasurementText.h"
#include "number/NumberText.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

using mirelon::FormatNumber;
using mirelon::NumberReading;
using mirelon::NumberSeparators;
using mirelon::ReadNumber;

// "#0.####", the format of the numeric fields.
constexpr mirelon::DisplayFormat kFieldFormat{0, 4};
// Values from this magnitude on are shown in the scientific form, which keeps every digit.
constexpr double kScientificFrom = 1e18;

constexpr std::array kSeparators{NumberSeparators{u'.', u','}, NumberSeparators{u',', u'\u202F'}};

[[noreturn]] void Violated(const char* what, double value, std::u16string_view text) {
    std::fprintf(stderr, "%s: %.17g as \"%s\"\n", what, value, mirelon::ToUtf8(text).c_str());
    std::abort();
}

// Any bytes as UTF-16 text: each well-formed UTF-8 sequence (surrogates and overlong forms
// included) gives its code units, so the corpus stays readable; any other byte stands for itself.
std::u16string TextFromBytes(const std::uint8_t* data, std::size_t size) {
    std::u16string text;
    for (std::size_t i = 0; i < size;) {
        const std::uint8_t lead = data[i];
        const std::size_t extra = lead < 0xC0 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : lead < 0xF8 ? 3 : 0;
        char32_t cp = lead & (0x3F >> extra);
        bool wellFormed = extra > 0 && i + extra < size;
        for (std::size_t k = 1; wellFormed && k <= extra; ++k) {
            wellFormed = (data[i + k] & 0xC0) == 0x80;
            cp = (cp << 6) | (data[i + k] & 0x3F);
        }
        if (!wellFormed || cp > 0x10FFFF) {
            text.push_back(lead);
            ++i;
            continue;
        }
        if (cp > 0xFFFF) {
            text.push_back(static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10)));
            text.push_back(static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF)));
        } else {
            text.push_back(static_cast<char16_t>(cp));
        }
        i += extra + 1;
    }
    return text;
}

// Half the last digit shown, plus an ulp each way for the double nearest to the decimal text (the
// shortest digits of a double and the double read back each sit within an ulp of it).
long double AllowedDrift(double a, double b) {
    const double larger = std::max(std::fabs(a), std::fabs(b));
    const long double ulp = std::nextafter(larger, INFINITY) - larger;
    return 0.5L * std::pow(10.0L, -kFieldFormat.maxDecimals) + 2 * ulp;
}

void CheckReadsBack(double value, NumberSeparators seps) {
    const std::u16string text = FormatNumber(value, kFieldFormat, seps);
    if (!std::isfinite(value)) {
        return; // "NAN" and "INF" are shown but never stored, so they need not read back
    }
    const NumberReading back = ReadNumber(text, seps);
    if (back.kind != NumberReading::Kind::Number) {
        Violated("formatted number does not read back", value, text);
    }
    if (!mirelon::ReadMeasurement(text).IsNumber()) {
        Violated("formatted number is not a plain number", value, text);
    }
    if (std::fabs(value) >= kScientificFrom) {
        if (back.value != value) {
            Violated("scientific form reads back as another value", value, text);
        }
    } else if (std::fabs(static_cast<long double>(back.value) - value) > AllowedDrift(value, back.value)) {
        Violated("formatted number reads back beyond half its last digit", value, text);
    }
}

void CheckReading(std::u16string_view text, NumberSeparators seps) {
    const NumberReading reading = ReadNumber(text, seps);
    switch (reading.kind) {
    case NumberReading::Kind::Number:
        if (!std::isfinite(reading.value)) {
            Violated("reading stores a number that is not finite", reading.value, text);
        }
        CheckReadsBack(reading.value, seps);
        break;
    case NumberReading::Kind::Invalid:
        if (reading.firstInvalid > reading.lastInvalid || reading.lastInvalid >= text.size()) {
            Violated("invalid characters marked outside the text", 0.0, text);
        }
        break;
    case NumberReading::Kind::NotConvertible:
        break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::u16string text = TextFromBytes(data, size);
    double given = 0.0;
    std::memcpy(&given, data, std::min(size, sizeof given));
    for (const NumberSeparators& seps : kSeparators) {
        CheckReading(text, seps);
        CheckReadsBack(given, seps);
    }
    const mirelon::MeasurementReading measurement = mirelon::ReadMeasurement(text);
    if (measurement.IsNumber() && !std::isfinite(measurement.value)) {
        Violated("plain number that is not finite", measurement.value, text);
    }
    return 0;
}
