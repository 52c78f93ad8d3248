// SPDX-License-Identifier: MIT
// A failure of the records with its French message. Whatever the caller was saving stays in the
// caller's hands: nothing of it is lost by the failure, and the next save tries again.
#pragma once

#include "number/Exception.h"

#include <QString>

namespace mirelon {

class RecordsFault : public Exception {
public:
    enum class Kind {
        Unavailable, // the file cannot be read or written: the sheet goes on without records
        Conflict,    // the draft was changed or closed elsewhere since it was loaded
        Refused,     // what was asked breaks a rule of the records (an incomplete closing, a taken tag)
    };

    RecordsFault(Kind kind, const QString& text);

    // "Registre indisponible : <reason>", the reason naming the file.
    static RecordsFault Unavailable(const QString& reason);
    static RecordsFault Refused(const QString& text) { return {Kind::Refused, text}; }

    Kind FaultKind() const { return kind_; }
    // The whole message, as Message() has it in UTF-8.
    QString Text() const { return QString::fromStdString(Message()); }

private:
    Kind kind_;
};

// A file's name as the messages quote it.
QString Quoted(const QString& path);

} // namespace mirelon
