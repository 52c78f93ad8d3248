// SPDX-License-Identifier: MIT
// An instrument's identity as its columns stand in the register and in each record's copy alike:
// customer, manufacturer, model, serial_number, decision_rule. A record closed before they were kept
// holds NULL in each: blank, decided by simple acceptance.
#pragma once

#include "instruments/Instrument.h"

namespace mirelon {

class Sql;

// The columns' names, each with `prefix`, separated by commas.
QString IdentityColumns(const QString& prefix);
// Reads from the row's column `column` on, leaving `column` on the one after the rule.
InstrumentIdentity ReadIdentity(const Sql& row, int& column);
// Binds :customer, :manufacturer, :model, :serialNumber and :decisionRule.
Sql& BindIdentity(Sql& statement, const InstrumentIdentity& identity);

} // namespace mirelon
