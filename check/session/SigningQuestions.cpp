// SPDX-License-Identifier: MIT
#include "session/SigningQuestions.h"

#include "database/RecordsDatabase.h"
#include "session/SessionQuestions.h"

namespace mirelon {

std::optional<QString> AskToSign(RecordsDatabase& db, SessionQuestions& questions, SignatureMeaning meaning,
                                 const QString& record) {
    if (!db.OnServer()) {
        // On a file an approval is the one signature confirmed here; a closing goes straight on.
        if (meaning == SignatureMeaning::Approved && !questions.ConfirmApproval(record)) {
            return std::nullopt;
        }
        // The empty string means go ahead without a password and differs from nullopt, which means
        // stop, so test the optional, not the text.
        return QString();
    }
    if (db.SigningBlocked()) {
        questions.ShowFailure(SigningRefusals::BlockedFault());
        return std::nullopt;
    }
    return questions.SigningPassword(meaning, record);
}

} // namespace mirelon
