// SPDX-License-Identifier: MIT
// The check of the signatures of closed records as the records hold them now: each signature's
// digest recomputed from its row, the record digest it names against the record's own, and its link
// to the record's signature before it. A signature changed, or cut from its record, or copied to
// another, behind the triggers, is reported naming the record. It only reads.
#pragma once

#include "checks/SignatureMeaning.h"

#include <QSqlDatabase>
#include <QString>

#include <optional>
#include <vector>

namespace mirelon {

struct SignatureFault {
    qint64 recordId = 0;
    QString reportNumber;
    // The meaning its row names, as stored.
    QString meaningKey;
    // Its row is not what its digest was formed over (signer, time, meaning, the digest itself).
    bool changed = false;
    // It names a digest other than its record's, or a link other than the signature before it: it
    // was given for other content, moved, or one before it was removed.
    bool detached = false;
};

// The signatures of every closed record, or of one, in the order given, a page at a time. Those of
// a record removed or set back to draft are left to the chain's check, which reports the record.
std::vector<SignatureFault> CheckSignatures(const QSqlDatabase& db,
                                            std::optional<qint64> recordId = std::nullopt);

// "signature « Approuvé par » modifiée", "… ne porte pas sur ce relevé tel qu'il est clos", or both.
QString SignatureFaultText(const SignatureFault& fault);

} // namespace mirelon
