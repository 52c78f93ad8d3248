// SPDX-License-Identifier: MIT
#include "skinfiles/BoundedInflate.h"

#include <zlib.h>

#include <algorithm>
#include <limits>

namespace mirelon {

Inflated InflateAtMost(QByteArrayView stream, qsizetype limit) {
    if (limit < 0 || limit >= std::numeric_limits<uInt>::max() ||
        stream.size() > std::numeric_limits<uInt>::max()) {
        return {};
    }
    z_stream inflater{};
    if (inflateInit(&inflater) != Z_OK) {
        return {};
    }
    // One byte beyond the limit tells a stream that holds more from one that ends exactly there.
    QByteArray buffer(limit + 1, Qt::Uninitialized);
    // zlib's interface is not const-correct; it only reads its input.
    inflater.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(stream.data()));
    inflater.avail_in = static_cast<uInt>(stream.size());
    inflater.next_out = reinterpret_cast<Bytef*>(buffer.data());
    inflater.avail_out = static_cast<uInt>(buffer.size());
    const int status = inflate(&inflater, Z_FINISH);
    const auto inflated = static_cast<qsizetype>(inflater.total_out);
    inflateEnd(&inflater);
    buffer.truncate(std::min(inflated, limit));
    return {buffer, status == Z_STREAM_END && inflated <= limit};
}

} // namespace mirelon
