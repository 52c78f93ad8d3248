// SPDX-License-Identifier: MIT
// The check's questions asked with the sheet's boxes, and its failures shown in the error box; the
// history window asks its approvals with them too.
#pragma once

#include "session/SessionQuestions.h"

class QWidget;

namespace mirelon {

class SheetQuestions : public SessionQuestions {
public:
    explicit SheetQuestions(QWidget& sheet) : sheet_(sheet) {}

    bool ReplaceTypedByDraft(const QString& tag) override;
    bool LeaveRefusedValues() override;
    bool ConfirmClosing(const QString& tag) override;
    std::optional<QString> CorrectionReason(const QString& reportNumber) override;
    bool ReplaceFilledReadings() override;
    std::optional<QString> SigningPassword(SignatureMeaning meaning, const QString& record) override;
    bool ConfirmApproval(const QString& reportNumber) override;
    void ShowFailure(const Exception& failure) override;

private:
    QWidget& sheet_;
};

} // namespace mirelon
