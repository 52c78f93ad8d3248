// SPDX-License-Identifier: MIT
#include "WindowIcon.h"

#include <QImage>
#include <QPixmap>
#include <QResource>

namespace mirelon {

// The pixels are stored raw, made from the PNG files at build time: reading a PNG at start would
// load every image-format plugin Qt has, for an icon the window's contents never show.
QIcon WindowIcon() {
    QIcon icon;
    for (const int side : {32, 256}) {
        const QByteArray pixels =
            QResource(QStringLiteral(":/icons/mirelon-%1.rgba").arg(side)).uncompressedData();
        if (pixels.size() != qsizetype(side) * side * 4) {
            continue;
        }
        const QImage image(reinterpret_cast<const uchar*>(pixels.constData()), side, side,
                           QImage::Format_RGBA8888_Premultiplied);
        icon.addPixmap(QPixmap::fromImage(image.copy()));
    }
    return icon;
}

} // namespace mirelon
