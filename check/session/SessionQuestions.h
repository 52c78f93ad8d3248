// SPDX-License-Identifier: MIT
// What a check's session asks the person at the sheet, and how it tells them that something failed:
// the window asks with its boxes, the tests answer from a script.
#pragma once

#include "checks/SignatureMeaning.h"
#include "number/Exception.h"

#include <QString>

#include <optional>

namespace mirelon {

class SessionQuestions {
public:
    virtual ~SessionQuestions() = default;

    // The tag names a registered instrument with a draft of its own, and readings are typed: replace
    // them by its draft?
    virtual bool ReplaceTypedByDraft(const QString& tag) = 0;
    // Values the records refused are not saved: leave the record without them?
    virtual bool LeaveRefusedValues() = 0;
    // Closing makes the record read-only for good.
    virtual bool ConfirmClosing(const QString& tag) = 0;
    // « Motif de la correction » of a closed record, never blank; none when the person gives it up.
    virtual std::optional<QString> CorrectionReason(const QString& reportNumber) = 0;
    // Readings of the points an automatic check runs are there already: capture them again too (or
    // only the empty points)?
    virtual bool ReplaceFilledReadings() = 0;
    // On a server, the password that signs `record` (the tag closed, or the report approved) with
    // this meaning, typed again for this signature alone and never kept; none when the person gives
    // it up.
    virtual std::optional<QString> SigningPassword(SignatureMeaning meaning, const QString& record) = 0;
    // On a file, where a signature is the system's user with no password: approve the report?
    virtual bool ConfirmApproval(const QString& reportNumber) = 0;
    virtual void ShowFailure(const Exception& failure) = 0;
};

} // namespace mirelon
