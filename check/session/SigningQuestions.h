// SPDX-License-Identifier: MIT
// What a signature asks the person before it is given, wherever it is asked for (the sheet, the
// history): on a server the password, typed again for this signature alone; on a file, where a
// signature is the system's user, a confirmation of an approval (a closing is confirmed already).
#pragma once

#include "checks/SignatureMeaning.h"

#include <QString>

#include <optional>

namespace mirelon {

class RecordsDatabase;
class SessionQuestions;

// The password to sign `record` (the tag closed or the report approved) with, empty on a file;
// none when the person gives it up or when signing is blocked, which is then said.
std::optional<QString> AskToSign(RecordsDatabase& db, SessionQuestions& questions, SignatureMeaning meaning,
                                 const QString& record);

} // namespace mirelon
