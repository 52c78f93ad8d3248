// SPDX-License-Identifier: MIT
// The message of the error a call raises, for tables of failing cases.
#pragma once

#include "number/Exception.h"

#include <string>

// "" when the call raises nothing.
template <typename Call> std::string ErrorMessage(Call call) {
    try {
        call();
    } catch (const mirelon::Exception& e) {
        return e.Message();
    }
    return {};
}
