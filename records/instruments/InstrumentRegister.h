// SPDX-License-Identifier: MIT
// The instruments of the register, found by tag, created, edited and retired. A tag is required,
// trimmed and unique; an instrument with records is retired, never removed. Editing an instrument
// carries its new loop into its drafts and leaves its closed records as they were.
#pragma once

#include "instruments/Instrument.h"

#include <optional>

namespace mirelon {

class RecordsDatabase;

class InstrumentRegister {
public:
    explicit InstrumentRegister(RecordsDatabase& db) : db_(db) {}

    // The tag is trimmed before it is looked up.
    std::optional<Instrument> FindByTag(const QString& tag);
    Instrument Get(qint64 id);
    // Each is refused, with the reason, for a blank or taken tag or a field out of its range.
    Instrument Create(InstrumentFields fields);
    Instrument Update(qint64 id, InstrumentFields fields);
    // A retired instrument leaves the register's list unless retired ones are shown.
    void SetRetired(qint64 id, bool retired);

private:
    RecordsDatabase& db_;
};

} // namespace mirelon
