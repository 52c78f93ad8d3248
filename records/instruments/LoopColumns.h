// SPDX-License-Identifier: MIT
// An instrument's loop as its columns stand in every table that keeps one, the register's and each
// record's copy alike: tag, description, location, input minimum, maximum and unit, output minimum,
// maximum and unit, points, round trip.
#pragma once

#include "instruments/Instrument.h"

namespace mirelon {

class Sql;

// Reads the loop from the row's column `column` on, leaving `column` on the one after it.
InstrumentLoop ReadLoop(const Sql& row, int& column);
// Binds :tag, :description, :location, :a, :b, :inputUnit, :x, :y, :outputUnit, :points and :roundTrip.
Sql& BindLoop(Sql& statement, const InstrumentLoop& loop);

} // namespace mirelon
