// SPDX-License-Identifier: MIT
// The reference standards of the register, listed, created and edited. An identifier is required,
// trimmed and unique, and so is a due date; a standard a record was made with is never removed.
// Each standard also keeps its link, how readings are captured from it.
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
    // Also refused for a link it cannot be reached through (LinkColumns.h). The link's identity is
    // never taken from `standard`: an update keeps it while the link points where it did, and
    // blanks it otherwise.
    ReferenceStandard Update(ReferenceStandard standard);
    // The standard's answer to *IDN?, kept once connected. Only its link_identity column is
    // written, so a role allowed that column alone keeps it.
    void KeepIdentity(qint64 id, const QString& identity);

private:
    RecordsDatabase& db_;
};

} // namespace mirelon
