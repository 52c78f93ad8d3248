// SPDX-License-Identifier: MIT
#include "skinfiles/AszBundle.h"

#include "skinfiles/BoundedInflate.h"
#include "skinfiles/SkinOptions.h"

#include <QtEndian>

namespace mirelon {

namespace {

// Bundle layout: "qres", version, then the offsets of the node tree, the data and the names.
constexpr quint16 kCompressedZlib = 0x01;
constexpr quint16 kDirectory = 0x02;
constexpr quint16 kCompressedZstd = 0x04;
constexpr quint32 kMaxRootEntries = 256;
const QString kOptionsName = QStringLiteral("Options.dat");

// Big-endian reads that never leave the buffer: a read past the end yields 0 and marks it bad.
class BundleBytes {
public:
    explicit BundleBytes(const QByteArray& bytes) : bytes_(bytes) {}

    bool Has(qint64 at, qint64 length) const {
        return at >= 0 && length >= 0 && at + length <= bytes_.size();
    }
    quint32 U32(qint64 at) { return Ensure(at, 4) ? qFromBigEndian<quint32>(bytes_.constData() + at) : 0; }
    quint16 U16(qint64 at) { return Ensure(at, 2) ? qFromBigEndian<quint16>(bytes_.constData() + at) : 0; }
    QByteArray Slice(qint64 at, qint64 length) {
        return Ensure(at, length) ? bytes_.mid(at, length) : QByteArray();
    }
    bool Ok() const { return ok_; }

    // Names are stored as a 16-bit length, a 32-bit hash and UTF-16 big-endian characters.
    bool NameIs(qint64 at, const QString& name) {
        const quint16 length = U16(at);
        if (!Ok() || length != name.size() || !Has(at + 6, qint64(length) * 2)) {
            return false;
        }
        for (quint16 i = 0; i < length; ++i) {
            if (U16(at + 6 + qint64(i) * 2) != name.at(i).unicode()) {
                return false;
            }
        }
        return true;
    }

private:
    bool Ensure(qint64 at, qint64 length) {
        ok_ = ok_ && Has(at, length);
        return ok_;
    }

    const QByteArray& bytes_;
    bool ok_ = true;
};

std::optional<QByteArray> Payload(BundleBytes& bytes, qint64 at, bool zlib) {
    const QByteArray stored = bytes.Slice(at + 4, bytes.U32(at));
    if (!bytes.Ok()) {
        return std::nullopt;
    }
    if (!zlib) {
        return stored;
    }
    // qCompress format: the plain size first, checked before anything is allocated for it.
    const qint64 plainSize = stored.size() >= 4 ? qFromBigEndian<quint32>(stored.constData()) : -1;
    if (plainSize < 0 || plainSize > kMaxSkinFileSize) {
        return std::nullopt;
    }
    // Inflating stops at the claimed size: a stream that holds more is refused without inflating it.
    const Inflated plain = InflateAtMost(QByteArrayView(stored).sliced(4), plainSize);
    return plain.complete && plain.bytes.size() == plainSize ? std::optional(plain.bytes) : std::nullopt;
}

} // namespace

std::optional<QByteArray> OptionsFromBundle(const QByteArray& bundle) {
    if (bundle.size() > kMaxSkinFileSize || !bundle.startsWith("qres")) {
        return std::nullopt;
    }
    BundleBytes bytes(bundle);
    const quint32 version = bytes.U32(4);
    const qint64 tree = bytes.U32(8);
    const qint64 data = bytes.U32(12);
    const qint64 names = bytes.U32(16);
    if (!bytes.Ok() || version < 1 || version > 3) {
        return std::nullopt;
    }
    // Directory node: name, flags, child count, first child; file node: name, flags, country,
    // language, data offset. Versions 2 and 3 add an 8-byte modification time to every node.
    const qint64 nodeSize = version >= 2 ? 22 : 14;
    const quint16 rootFlags = bytes.U16(tree + 4);
    const quint32 childCount = bytes.U32(tree + 6);
    const qint64 firstChild = bytes.U32(tree + 10);
    if (!bytes.Ok() || !(rootFlags & kDirectory) || childCount > kMaxRootEntries) {
        return std::nullopt;
    }
    for (quint32 i = 0; i < childCount; ++i) {
        const qint64 node = tree + (firstChild + i) * nodeSize;
        if (!bytes.Has(node, nodeSize)) {
            return std::nullopt;
        }
        if (!bytes.NameIs(names + bytes.U32(node), kOptionsName)) {
            continue;
        }
        const quint16 flags = bytes.U16(node + 4);
        if (flags & (kDirectory | kCompressedZstd)) {
            return std::nullopt;
        }
        return Payload(bytes, data + bytes.U32(node + 10), flags & kCompressedZlib);
    }
    return std::nullopt;
}

} // namespace mirelon
