// SPDX-License-Identifier: MIT
// The register's words for a link turned into what the links are given, and a captured reading
// into what the record keeps of it.
#pragma once

#include "capture/CapturedReading.h"
#include "checks/ReadingProvenance.h"
#include "instruments/InstrumentReading.h"
#include "modbus/ModbusSettings.h"
#include "number/NumberText.h"
#include "scpi/ScpiSettings.h"
#include "standards/ReferenceStandard.h"

#include <QString>

namespace mirelon {

// The standard's link, named by its identifier; only for a standard with a link.
ScpiSettings ScpiSettingsOf(const ReferenceStandard& standard);
// The control system's register of the instrument `tag`; only for an instrument read over Modbus.
ModbusSettings ModbusSettingsOf(const QString& tag, const InstrumentReading& reading);

// Its time to the second, as the record keeps it.
ReadingProvenance ProvenanceOf(const CapturedReading& reading, ReadingProvenance::Source source);
// The reading's text in the sheet: every digit needed to read the same double back, with the
// sheet's decimal separator.
QString CapturedText(const CapturedReading& reading, NumberSeparators separators);

} // namespace mirelon
