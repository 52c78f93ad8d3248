// SPDX-License-Identifier: MIT
// Reads "Options.dat" out of a packed skin (".asz"): a Qt binary resource bundle made by
// `rcc --binary`. Our own bounds-checked reader, so a hostile bundle can never make us read
// outside its bytes (Qt's own resource loader trusts the offsets it is given).
#pragma once

#include <QByteArray>

#include <optional>

namespace mirelon {

// The bytes of the root entry "Options.dat", stored plain or zlib-compressed; nullopt for a
// truncated or malformed bundle, a zstd-compressed entry or contents over kMaxSkinFileSize.
std::optional<QByteArray> OptionsFromBundle(const QByteArray& bundle);

} // namespace mirelon
