// SPDX-License-Identifier: MIT
// The wrong passwords given to sign, counted in a row over the program's run: the third blocks
// signing until the program is started again, so that nobody can try passwords at the sheet.
#pragma once

#include "database/RecordsFault.h"

namespace mirelon {

class SigningRefusals {
public:
    static constexpr int kAllowedInARow = 3;

    bool Blocked() const { return inARow_ >= kAllowedInARow; }
    // Counts one more wrong password; the fault that says so, and whether signing is blocked now.
    RecordsFault Refuse();
    // A right password: the count starts again.
    void Accept() { inARow_ = 0; }
    // What a signing asked for once blocked is refused with.
    static RecordsFault BlockedFault();

private:
    int inARow_ = 0;
};

} // namespace mirelon
