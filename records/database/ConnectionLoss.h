// SPDX-License-Identifier: MIT
// Server connections found lost during this run of the program, by their Qt connection name: the
// statement that met the loss notes it, the next use of the records connects again.
#pragma once

#include <QString>

namespace mirelon {

// Safe from any thread.
void NoteConnectionLost(const QString& connectionName);
// Whether the connection was noted lost since the last call; the note is taken away.
bool TakeConnectionLost(const QString& connectionName);

} // namespace mirelon
