// SPDX-License-Identifier: MIT
// How the command line quotes what it was given in a message: a line of a file may be megabytes of
// anything, and a terminal obeys the escape sequences it is sent.
#pragma once

#include <string>
#include <string_view>

namespace mirelon {

// « … » around the first 40 characters of the bytes, followed by "…" when there are more; every
// control or invisible character is written as \xHH (below U+0080) or \u{HHHH}, a byte that is not
// UTF-8 as \xHH, and a backslash as \\.
std::string QuotedInput(std::string_view bytes);

} // namespace mirelon
