// SPDX-License-Identifier: MIT
#include "database/ChangeAuthorStep.h"

namespace mirelon {

const SchemaStep& ChangeAuthorStep() {
    static const SchemaStep step{
        "ALTER TABLE calibration_records ADD COLUMN changed_by TEXT",
        "ALTER TABLE calibration_records ADD COLUMN changed_at TEXT",
    };
    return step;
}

} // namespace mirelon
