// SPDX-License-Identifier: MIT
// The operating system's account the program runs as: who a change or a signature on a file is
// said to be made by. An environment variable cannot pass for another user.
#pragma once

#include <QString>

namespace mirelon {

// The account's name, or its number when it has none.
QString LocalAccount();

} // namespace mirelon
