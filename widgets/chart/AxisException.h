// SPDX-License-Identifier: MIT
// The failure of a ruler bound that would put the minimum above the maximum.
#pragma once

#include "number/Exception.h"

namespace mirelon {

class AxisException : public Exception {
public:
    using Exception::Exception;
};

} // namespace mirelon
