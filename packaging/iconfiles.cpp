// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the program's icon into an icon theme tree, for installing:
//   morvane_iconfiles DIR NAME
// makes DIR/hicolor/<n>x<n>/apps/NAME.png for every size and DIR/hicolor/scalable/apps/NAME.svg.
#include "appicon.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QSvgGenerator>

#include <cstdio>

namespace {

bool writePng(const QString &themeDir, const QString &name, int size)
{
    const QString dir = QStringLiteral("%1/%2x%2/apps").arg(themeDir).arg(size);
    return QDir().mkpath(dir) && renderAppIcon(size).save(QStringLiteral("%1/%2.png").arg(dir, name));
}

// The scalable icon is the design drawn by the same picture code into an SVG generator: rectangles,
// ellipses and polygons, which stay sharp at any size.
bool writeSvg(const QString &themeDir, const QString &name)
{
    const QString dir = themeDir + QStringLiteral("/scalable/apps");
    if (!QDir().mkpath(dir))
        return false;
    const QString file = QStringLiteral("%1/%2.svg").arg(dir, name);
    QSvgGenerator svg;
    svg.setFileName(file);
    svg.setSize(QSize(AppIcon::DesignSize, AppIcon::DesignSize));
    svg.setViewBox(QRect(0, 0, AppIcon::DesignSize, AppIcon::DesignSize));
    svg.setTitle(name);
    QPainter painter;
    if (!painter.begin(&svg))
        return false;
    paintAppIcon(painter);
    return painter.end() && QFileInfo(file).size() > 0;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s DIR NAME\n", argv[0]);
        return 2;
    }
    const QString themeDir = QString::fromLocal8Bit(argv[1]) + QStringLiteral("/hicolor");
    const QString name = QString::fromLocal8Bit(argv[2]);
    for (const int size : AppIcon::Sizes) {
        if (!writePng(themeDir, name, size)) {
            std::fprintf(stderr, "cannot write the %d-pixel icon into %s\n", size, argv[1]);
            return 1;
        }
    }
    if (!writeSvg(themeDir, name)) {
        std::fprintf(stderr, "cannot write the scalable icon into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
