// SPDX-License-Identifier: MIT
#include "skins/SkinFiles.h"

#include "skinfiles/AszBundle.h"
#include "skinfiles/SkinOptions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace mirelon {

namespace {

constexpr qsizetype kMaxSkinNameLength = 128;

// A skin name is one plain folder or file name, never a path.
bool IsPlainName(const QString& name) {
    return !name.isEmpty() && name.size() <= kMaxSkinNameLength && name != u"." && name != u".." &&
           std::none_of(name.begin(), name.end(), [](QChar c) {
               return c == u'/' || c == u'\\' || c == u':' || c.unicode() < 0x20 || c.unicode() == 0x7f;
           });
}

std::optional<QByteArray> ReadInside(const QString& directory, const QString& relativePath) {
    const QString root = QFileInfo(QDir::fromNativeSeparators(directory)).canonicalFilePath();
    if (root.isEmpty()) {
        return std::nullopt;
    }
    // The canonical path resolves every link, so a link leading out of the directory shows here.
    const QFileInfo file(QFileInfo(root + u'/' + relativePath).canonicalFilePath());
    if (!file.filePath().startsWith(root + u'/') || !file.isFile() || file.size() > kMaxSkinFileSize) {
        return std::nullopt;
    }
    QFile reader(file.filePath());
    if (!reader.open(QIODevice::ReadOnly) || reader.isSequential()) {
        return std::nullopt;
    }
    // Read one byte past the limit, so a file that grew since it was measured is still refused.
    QByteArray bytes = reader.read(kMaxSkinFileSize + 1);
    if (bytes.size() > kMaxSkinFileSize) {
        return std::nullopt;
    }
    return bytes;
}

} // namespace

std::optional<QByteArray> ReadSkinFolder(const QString& directory, const QString& name) {
    return IsPlainName(name) ? ReadInside(directory, name + QStringLiteral("/Options.dat")) : std::nullopt;
}

std::optional<QByteArray> ReadSkinBundle(const QString& directory, const QString& name) {
    const std::optional<QByteArray> bundle =
        IsPlainName(name) ? ReadInside(directory, name + QStringLiteral(".asz")) : std::nullopt;
    return bundle ? OptionsFromBundle(*bundle) : std::nullopt;
}

} // namespace mirelon
