// SPDX-License-Identifier: MIT
// An instrument's loop as its columns stand in every table that keeps one, the register's and each
// record's copy alike: tag, description, location, input minimum, maximum and unit, output minimum,
// maximum and unit, points, round trip, then its transfer function (transfer_function,
// sqrt_cutoff_percent, cold_junction_celsius).
#pragma once

#include "instruments/Instrument.h"

namespace mirelon {

class Sql;

// Each reads from the row's column `column` on, leaving `column` on the one after what it read.
InstrumentLoop ReadLoop(const Sql& row, int& column);
TransferFunction ReadTransfer(const Sql& row, int& column);
// Binds :tag, :description, :location, :a, :b, :inputUnit, :x, :y, :outputUnit, :points, :roundTrip,
// :transfer, :cutoff and :coldJunction.
Sql& BindLoop(Sql& statement, const InstrumentLoop& loop);

} // namespace mirelon
