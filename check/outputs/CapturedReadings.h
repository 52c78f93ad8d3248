// SPDX-License-Identifier: MIT
// What a certificate says of the readings captured from an instrument rather than typed: one line a
// source, its set points phase by phase, then the source, "avant réglage 0 %, 25 % ; après réglage
// 75 % ↓ — SCPI « Etalons SA,CL-7,4411,2.1 »"; none when every reading was typed.
#pragma once

#include "checks/Record.h"

#include <string>
#include <vector>

namespace mirelon {

// A record left as found has its as-found phase alone: the as-left one only repeats it.
std::vector<std::u16string> CapturedReadingLines(const Record& record);

} // namespace mirelon
