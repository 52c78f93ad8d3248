// SPDX-License-Identifier: MIT
// A check's session without a window, as the check tests drive it: the questions answered from a
// script, the sheet's cells typed and committed as the table commits them.
#pragma once

#include "RecordsTestSupport.h"

#include "session/CheckSession.h"
#include "session/SessionQuestions.h"

#include <QStringList>

#include <deque>

namespace session_test {

inline const mirelon::Scales kLoop{4, 20, 0, 250};

// Answers from a script, in the order asked; what was asked and shown is kept.
struct ScriptedQuestions : mirelon::SessionQuestions {
    bool ReplaceTypedByDraft(const QString& tag) override {
        return Answer(QStringLiteral("remplacer ") + tag);
    }
    bool LeaveRefusedValues() override { return Answer(QStringLiteral("quitter")); }
    bool ConfirmClosing(const QString& tag) override { return Answer(QStringLiteral("clore ") + tag); }
    std::optional<QString> CorrectionReason(const QString& reportNumber) override {
        asked << QStringLiteral("corriger ") + reportNumber;
        return reason;
    }
    bool ReplaceFilledReadings() override { return Answer(QStringLiteral("remplacer les relevés")); }
    std::optional<QString> SigningPassword(mirelon::SignatureMeaning meaning,
                                           const QString& record) override {
        asked << QStringLiteral("mot de passe %1 %2").arg(mirelon::SignatureMeaningKey(meaning), record);
        if (passwords.empty()) {
            return records_test::kSigningPassword;
        }
        const std::optional<QString> password = passwords.front();
        passwords.pop_front();
        return password;
    }
    bool ConfirmApproval(const QString& reportNumber) override {
        return Answer(QStringLiteral("approuver ") + reportNumber);
    }
    void ShowFailure(const mirelon::Exception& failure) override {
        failures << QString::fromStdString(failure.Message());
    }

    bool Answer(const QString& question) {
        asked << question;
        if (answers.empty()) {
            return false;
        }
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }

    std::deque<bool> answers;
    // What the server's signatures are given with, in the order asked, none giving the signing up;
    // the tests' password once the script is done.
    std::deque<std::optional<QString>> passwords;
    std::optional<QString> reason;
    QStringList asked;
    QStringList failures;
};

struct Session {
    explicit Session(mirelon::RecordsDatabase& records)
        : session(
              records, [] { return kLoop; }, {u'.', u','}, questions) {
        session.SetClock([] { return QStringLiteral("2026-03-14T09:30:00+01:00"); });
    }

    // The tag as the sheet's field commits it.
    bool CommitTag(const QString& tag) {
        session.Sheet().SetTag(tag.toStdU16String());
        return session.CommitTag(tag);
    }
    // Types a reading into the row, as the table commits a cell.
    void Type(std::size_t row, mirelon::Phase phase, const QString& text) {
        const mirelon::SheetColumn column = phase == mirelon::Phase::Before
                                                ? mirelon::SheetColumn::ReadingBefore
                                                : mirelon::SheetColumn::ReadingAfter;
        session.Sheet().SetCellText(row, column, text.toStdU16String());
        session.CommitCell(row, column);
    }
    QString Reading(std::size_t row, mirelon::Phase phase = mirelon::Phase::Before) const {
        return QString::fromStdU16String(session.Sheet().Reading(row, phase));
    }

    ScriptedQuestions questions;
    mirelon::CheckSession session;
};

} // namespace session_test
