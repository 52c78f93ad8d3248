// SPDX-License-Identifier: MIT
// What a signature means: the technician's closing, or another person's approval of the closed
// record. Stored as a plain key; the words the certificate and the windows print live here alone.
#pragma once

#include <QString>

#include <optional>

namespace mirelon {

enum class SignatureMeaning { Performed, Approved };

// "performed", "approved": what the records keep.
QString SignatureMeaningKey(SignatureMeaning meaning);
std::optional<SignatureMeaning> SignatureMeaningOfKey(const QString& key);
// « Réalisé par », « Approuvé par ».
QString SignatureMeaningWords(SignatureMeaning meaning);

} // namespace mirelon
