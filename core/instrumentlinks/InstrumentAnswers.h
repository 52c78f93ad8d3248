// SPDX-License-Identifier: MIT
// What an instrument is sent and what its answers mean: the source command with its value, a
// measurement answer, the error queue's answer, and a bad answer quoted for a message.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace mirelon {

// The placeholder of a source command that stands for the value to set.
inline constexpr std::string_view kValuePlaceholder = "{valeur}";

// The command with every placeholder replaced by the value, written with '.' and every digit needed
// to read the same double back ("SOUR:CURR 12.004", "SOUR:VOLT 1e-06").
std::string SourceCommandText(std::string_view command, double value);

// The number an instrument answered to a measure command: one decimal number, with blanks around
// it; none for anything else, for infinities, and for the overload and not-a-number codes of
// programmable instruments (9.9E37 and 9.91E37), which are no measurement.
std::optional<double> MeasuredValue(std::string_view answer);

// Whether the error queue's answer is "no error": an error number of zero before the comma
// ("0,\"No error\"", "+0,...").
bool IsNoErrorAnswer(std::string_view answer);

// The longest text a quoted answer takes, in characters.
inline constexpr std::size_t kQuotedAnswerLength = 40;

// An answer as a message shows it: printable ASCII as it is, "\n", "\r", "\t" and "\xHH" for other
// bytes, cut with "…" to at most kQuotedAnswerLength characters, never inside an escape.
std::string QuotedAnswer(std::string_view answer);

} // namespace mirelon
