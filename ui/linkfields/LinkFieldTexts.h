// SPDX-License-Identifier: MIT
// How the standard and instrument dialogs read the fields of a link as typed: where an instrument is
// reached and what it is sent, each with the reason written beneath its field when it does not read.
#pragma once

#include "marks/FieldNumbers.h"

namespace mirelon {

// A host name or a dotted IPv4 address; the reason is empty when it reads.
QString HostFieldReason(const QString& text);
// A serial device's path, required, in printable characters.
QString DeviceFieldReason(const QString& text);
// A command sent as one line: printable characters only; `required` refuses an empty one.
QString CommandFieldReason(const QString& text, bool required);
// The same, for a source command: empty, or holding {valeur} where the value to set goes.
QString SourceCommandFieldReason(const QString& text);
// A TCP port from 1 to 65535.
FieldNumber ReadPortField(const QString& text);
// A Modbus holding register from 0 to 65535.
FieldNumber ReadRegisterField(const QString& text);
// A whole number from `low` to `high`, in the strict syntax of every number field.
FieldNumber ReadWholeField(const QString& text, int low, int high);
// A number of seconds from 0 to `high`.
FieldNumber ReadSecondsField(const QString& text, double high);
// Any number but zero, as a scale factor must be.
FieldNumber ReadFactorField(const QString& text);

} // namespace mirelon
