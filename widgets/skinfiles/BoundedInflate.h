// SPDX-License-Identifier: MIT
// Inflates a zlib stream into a buffer of a fixed size and stops when it is full, so that a stream
// which inflates to far more than it claims costs no more work or memory than its claim.
#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

namespace mirelon {

// At most `limit` bytes of the stream; `complete` only when the stream ended, intact, within them.
struct Inflated {
    QByteArray bytes;
    bool complete = false;
};

Inflated InflateAtMost(QByteArrayView stream, qsizetype limit);

} // namespace mirelon
