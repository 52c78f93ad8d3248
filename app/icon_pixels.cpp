// SPDX-License-Identifier: MIT
// Build tool: writes a PNG's pixels raw, as premultiplied RGBA bytes row after row, so that the
// program shows its window icon without decoding an image at start.
#include <QImage>
#include <QSaveFile>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fputs("usage: mirelon_icon_pixels IN.png SIDE OUT.rgba\n", stderr);
        return 2;
    }
    const int side = QByteArray(argv[2]).toInt();
    const QImage image =
        QImage(QString::fromLocal8Bit(argv[1]), "PNG").convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    if (image.width() != side || image.height() != side) {
        std::fprintf(stderr, "mirelon_icon_pixels: %s is not a %d-pixel square\n", argv[1], side);
        return 1;
    }
    QSaveFile out(QString::fromLocal8Bit(argv[3]));
    if (!out.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "mirelon_icon_pixels: cannot write %s\n", argv[3]);
        return 1;
    }
    for (int y = 0; y < side; ++y) {
        out.write(reinterpret_cast<const char*>(image.constScanLine(y)), qsizetype(side) * 4);
    }
    return out.commit() ? 0 : 1;
}
