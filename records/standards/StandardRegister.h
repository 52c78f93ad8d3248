// SPDX-License-Identifier: MIT
// The reference standards of the register, listed, created and edited. An identifier is required,
// trimmed and unique, and so is a due date; a standard a record was made with is never removed.
#pragma once

#include "standards/ReferenceStandard.h"

#include <vector>

namespace mirelon {

class RecordsDatabase;

class StandardRegister {
public:
    explicit StandardRegister(RecordsDatabase& db) : db_(db) {}

    // By identifier.
    std::vector<ReferenceStandard> List();
    ReferenceStandard Get(qint64 id);
    // Each is refused, with the reason, for a blank or taken identifier or a missing due date.
    ReferenceStandard Create(ReferenceStandard standard);
    ReferenceStandard Update(ReferenceStandard standard);

private:
    RecordsDatabase& db_;
};

} // namespace mirelon
