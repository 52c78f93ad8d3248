// SPDX-License-Identifier: MIT
// The fields of an instrument link as typed: where it is reached and what it is sent.
#pragma once

#include <optional>
#include <string_view>

namespace mirelon {

// A host name of dot-separated labels (letters, digits, inner hyphens, 1 to 63 characters each, 253
// in all), or a dotted IPv4 address of four numbers from 0 to 255.
bool IsValidHost(std::string_view text);

// A TCP port from 1 to 65535, in plain decimal digits.
std::optional<int> ParsePort(std::string_view text);

// A Modbus register address from 0 to 65535, in plain decimal digits.
std::optional<int> ParseRegister(std::string_view text);

// A command the instrument is sent as one line: not empty, printable ASCII characters only, so that
// nothing in it can end the line early or reach the instrument unseen.
bool IsPrintableCommand(std::string_view text);

} // namespace mirelon
