// SPDX-License-Identifier: MIT
// Where an instrument's readings come from, as its columns stand in the register: reading_kind
// (`typed`, `modbus_tcp`), reading_host, reading_port, reading_unit_id, reading_register,
// reading_encoding (`int16`, `uint16`, `float32_high_word_first`, `float32_low_word_first`),
// reading_factor, reading_offset and reading_timeout_ms.
#pragma once

#include "instruments/InstrumentReading.h"

namespace mirelon {

class Sql;

// The columns' names, separated by commas.
QString ReadingColumns();
// Reads from the row's column `column` on, leaving `column` on the one after the timeout.
InstrumentReading ReadInstrumentReading(const Sql& row, int& column);
// Binds :readingKind, :readingHost, :readingPort, :readingUnit, :readingRegister, :readingEncoding,
// :readingFactor, :readingOffset and :readingTimeout.
Sql& BindInstrumentReading(Sql& statement, const InstrumentReading& reading);
// Refuses, with the reason, a control system that cannot be reached or read as given; the fields
// a typed reading does not use are kept as they are.
void CheckInstrumentReading(const InstrumentReading& reading);

} // namespace mirelon
