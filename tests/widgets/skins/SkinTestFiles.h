// SPDX-License-Identifier: MIT
// Writes skin files for the skin tests: plain files, and ".asz" bundles packed by rcc.
#pragma once

#include "PinnedLocale.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <QStringList>
#include <QTemporaryDir>

inline bool WriteSkinFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return QDir().mkpath(QFileInfo(path).path()) && file.open(QIODevice::WriteOnly) &&
           file.write(bytes) == bytes.size();
}

// A bundle holding `options` as `entry`; an empty result when rcc failed.
inline QByteArray PackSkin(const QByteArray& options, const QStringList& compression = {"--no-compress"},
                           const QString& entry = QStringLiteral("Options.dat")) {
    QTemporaryDir work;
    const QString qrc = work.filePath("skin.qrc");
    const QString bundle = work.filePath("skin.asz");
    const QByteArray description =
        "<RCC><qresource prefix=\"/\"><file>" + entry.toUtf8() + "</file></qresource></RCC>";
    if (!WriteSkinFile(work.filePath(entry), options) || !WriteSkinFile(qrc, description) ||
        ExecutePinned(QStringLiteral(MIRELON_RCC),
                      QStringList{"--binary"} + compression + QStringList{qrc, "-o", bundle}) != 0) {
        return {};
    }
    QFile file(bundle);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A text that zlib and zstd shrink well, so rcc really compresses it.
inline QByteArray CompressibleSkin() {
    return QByteArray("[PANEL]\ncolor=#123456\n") +
           QByteArray("# padding that compresses well\n").repeated(40);
}
