// SPDX-License-Identifier: MIT
// Where a point's reading came from, as its columns stand in record_points for each phase (with
// the phase's "as_found_" or "as_left_" prefix): source (`scpi`, `modbus`; NULL for a typed
// reading, and then every other one NULL too), captured_from, captured_at, samples, sample_std_dev.
#pragma once

#include "checks/ReadingProvenance.h"

#include <optional>

namespace mirelon {

class Sql;

// "scpi", "modbus": a source as the records keep it.
QString SourceKey(ReadingProvenance::Source source);
// The columns' names, each with `prefix`, separated by commas.
QString ProvenanceColumns(const QString& prefix);
// Each "<column> = <same column with `from`>", separated by commas: what copies one phase's
// provenance onto another's in an UPDATE.
QString ProvenanceCopy(const QString& to, const QString& from);
// Reads from the row's column `column` on, leaving `column` on the one after the deviation.
std::optional<ReadingProvenance> ReadProvenance(const Sql& row, int& column);
// Binds :source, :capturedFrom, :capturedAt, :samples and :sampleStdDev, each placeholder with
// `prefix` before it (":foundSource" for "found"); all NULL for a typed reading.
Sql& BindProvenance(Sql& statement, const QString& prefix,
                    const std::optional<ReadingProvenance>& provenance);

} // namespace mirelon
