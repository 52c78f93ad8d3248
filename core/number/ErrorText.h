// SPDX-License-Identifier: MIT
// The text an error box shows for a failure's message.
#pragma once

#include <string>

namespace mirelon {

// Appends a full stop when the last byte compares above '.' as an unsigned byte, so any letter,
// digit, colon, question mark or non-ASCII character gains one.
std::string ErrorBoxText(const std::string& message);

} // namespace mirelon
