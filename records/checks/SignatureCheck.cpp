// SPDX-License-Identifier: MIT
#include "checks/SignatureCheck.h"

#include "checks/RecordDigest.h"
#include "checks/RecordSignatures.h"
#include "database/Sql.h"

#include <QStringList>

namespace mirelon {

std::vector<SignatureFault> CheckSignatures(const QSqlDatabase& db, std::optional<qint64> recordId) {
    constexpr int kPage = 1000;
    Sql page(db,
             QStringLiteral("SELECT s.id, s.record_id, s.meaning, s.signer, s.signed_at, s.record_digest, "
                            "s.authenticated, s.previous_digest, s.digest, r.report_number, r.digest, "
                            "COALESCE((SELECT p.digest FROM record_signatures p WHERE p.record_id = "
                            "s.record_id AND p.id < s.id ORDER BY p.id DESC LIMIT 1), r.digest) "
                            "FROM record_signatures s JOIN calibration_records r ON r.id = s.record_id "
                            "AND r.status = 'closed' "
                            "WHERE s.id > :after %1 ORDER BY s.id LIMIT %2")
                 .arg(recordId ? QStringLiteral("AND s.record_id = :record") : QString())
                 .arg(kPage));
    std::vector<SignatureFault> faults;
    qint64 after = -1;
    int read = 0;
    do {
        page.Bind(QStringLiteral(":after"), after);
        if (recordId) {
            page.Bind(QStringLiteral(":record"), *recordId);
        }
        page.Run();
        read = 0;
        while (page.Next()) {
            ++read;
            after = page.Value(0).toLongLong();
            const int authenticated = page.Value(6).toInt();
            Signature stored{
                after,
                page.Value(1).toLongLong(),
                SignatureMeaningOfKey(page.Value(2).toString()).value_or(SignatureMeaning::Performed),
                page.Value(3).toString(),
                page.Value(4).toString(),
                page.Value(5).toString(),
                authenticated == 1,
                page.Value(7).toString(),
                page.Value(8).toString()};
            SignatureFault fault{stored.recordId, page.Value(9).toString(), page.Value(2).toString(), false,
                                 false};
            // A meaning or a flag the records do not know is a changed row, whatever its digest says.
            fault.changed = !SignatureMeaningOfKey(fault.meaningKey) ||
                            (authenticated != 0 && authenticated != 1) ||
                            TextDigest(CanonicalSignatureText(stored)) != stored.digest;
            fault.detached = stored.recordDigest != page.Value(10).toString() ||
                             stored.previousDigest != page.Value(11).toString();
            if (fault.changed || fault.detached) {
                faults.push_back(fault);
            }
        }
    } while (read == kPage);
    return faults;
}

QString SignatureFaultText(const SignatureFault& fault) {
    const std::optional<SignatureMeaning> meaning = SignatureMeaningOfKey(fault.meaningKey);
    const QString named =
        QStringLiteral("signature « %1 »").arg(meaning ? SignatureMeaningWords(*meaning) : fault.meaningKey);
    QStringList parts;
    if (fault.changed) {
        parts << named + QStringLiteral(" modifiée");
    }
    if (fault.detached) {
        parts << named + QStringLiteral(" ne porte pas sur ce relevé tel qu'il est clos");
    }
    return parts.join(QStringLiteral(" ; "));
}

} // namespace mirelon
