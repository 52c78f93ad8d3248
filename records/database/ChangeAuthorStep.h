// SPDX-License-Identifier: MIT
// Schema version 5, alike on both engines: each record keeps who saved its last change and when
// (changed_by, changed_at), so that a save refused over a newer change names them.
#pragma once

#include "database/Migrations.h"

namespace mirelon {

const SchemaStep& ChangeAuthorStep();

} // namespace mirelon
