// SPDX-License-Identifier: MIT
// Names parameterised cases after the `name` member of their row.
#pragma once

#include <string>

struct CaseName {
    template <typename Info> std::string operator()(const Info& row) const { return row.param.name; }
};
