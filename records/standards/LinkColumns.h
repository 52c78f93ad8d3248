// SPDX-License-Identifier: MIT
// A standard's link as its columns stand in the register: link_kind (`none`, `scpi_tcp`,
// `scpi_serial`), link_host, link_port, link_device, link_baud_rate, link_measure_command,
// link_source_command, link_settle_seconds, link_readings_per_point, link_timeout_ms and
// link_identity, the standard's answer to *IDN? when last connected.
#pragma once

#include "standards/StandardLink.h"

namespace mirelon {

class Sql;

// The columns' names, separated by commas.
QString LinkColumns();
// Reads from the row's column `column` on, leaving `column` on the one after the identity.
StandardLink ReadLink(const Sql& row, int& column);
// Binds :linkKind, :linkHost, :linkPort, :linkDevice, :linkBaudRate, :linkMeasure, :linkSource,
// :linkSettle, :linkReadings and :linkTimeout; the identity is the standard's own word, kept apart.
Sql& BindLink(Sql& statement, const StandardLink& link);
// Refuses, with the reason, a link the standard cannot be reached or asked through; the fields a
// kind does not use are kept as they are.
void CheckLink(const StandardLink& link);
// An instrument's own word (its *IDN? answer) as the records keep it: trimmed, each control
// character made a space, so that it shows on one line wherever it is printed.
QString KeptIdentityText(const QString& answer);

} // namespace mirelon
