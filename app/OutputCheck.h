// SPDX-License-Identifier: MIT
// A command's results count only once they are written: a full disk or a closed pipe must not end
// in a status that says all went well.
#pragma once

#include <cstdio>

namespace mirelon {

// Flushes `output`; when anything written to it was lost, says so on `messages` and gives 1,
// otherwise gives `code`.
int CheckedOutput(int code, std::FILE* output, std::FILE* messages);

} // namespace mirelon
