// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the program's icon as a Windows icon file, for the executable's resources:
//   morvane_icofile FILE.ico
// holds every size the icon is drawn in, each as a PNG image, as Windows Vista and later read them.
#include "appicon.h"

#include <QDataStream>
#include <QFile>

#include <cstdio>

namespace {

// The icon directory: a header, one 16-byte entry per image, then the images. Its sizes go up to
// 256 pixels, which the directory writes as 0.
QByteArray icoFile()
{
    QList<QByteArray> images;
    for (const int size : AppIcon::Sizes)
        images << appIconPng(size);
    QByteArray ico;
    QDataStream out(&ico, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint16(0) << quint16(1) << quint16(images.size());
    quint32 offset = 6 + 16 * images.size();
    for (qsizetype i = 0; i < images.size(); ++i) {
        const quint8 side = AppIcon::Sizes[i] % 256;
        // no palette; one plane of 32 bits per pixel
        out << side << side << quint8(0) << quint8(0) << quint16(1) << quint16(32) << quint32(images[i].size())
            << offset;
        offset += images[i].size();
    }
    for (const QByteArray &png : images)
        out.writeRawData(png.constData(), int(png.size()));
    return ico;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FILE.ico\n", argv[0]);
        return 2;
    }
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly) || file.write(icoFile()) <= 0) {
        std::fprintf(stderr, "cannot write the icon into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
