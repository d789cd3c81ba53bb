// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the program's icon into an icon theme tree, for installing:
//   morvane_iconfiles DIR NAME
// makes DIR/hicolor/<n>x<n>/apps/NAME.png for every size and DIR/hicolor/scalable/apps/NAME.svg.
#include "appicon.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTextStream>

#include <cstdio>

namespace {

bool writePng(const QString &themeDir, const QString &name, int size)
{
    const QString dir = QStringLiteral("%1/%2x%2/apps").arg(themeDir).arg(size);
    return QDir().mkpath(dir) && renderAppIcon(size).save(QStringLiteral("%1/%2.png").arg(dir, name));
}

// The icon is drawn in whole pixels, so its scalable form is the design-size image itself: one
// path per colour, each run of pixels in a row one rectangle of it, kept crisp when scaled.
QString svgOf(const QImage &image)
{
    QMap<QRgb, QString> runsByColour;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width();) {
            const QRgb colour = image.pixel(x, y);
            int end = x + 1;
            while (end < image.width() && image.pixel(end, y) == colour)
                ++end;
            if (qAlpha(colour) != 0)
                runsByColour[colour] += QStringLiteral("M%1 %2h%3v1h-%3z").arg(x).arg(y).arg(end - x);
            x = end;
        }
    }
    QString svg;
    QTextStream out(&svg);
    out << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << image.width() << "\" height=\"" << image.height()
        << "\" viewBox=\"0 0 " << image.width() << ' ' << image.height() << "\" shape-rendering=\"crispEdges\">\n";
    for (auto run = runsByColour.cbegin(); run != runsByColour.cend(); ++run)
        out << "<path fill=\"" << QColor(run.key()).name() << "\" d=\"" << run.value() << "\"/>\n";
    out << "</svg>\n";
    return svg;
}

bool writeSvg(const QString &themeDir, const QString &name)
{
    const QString dir = themeDir + QStringLiteral("/scalable/apps");
    QFile file(QStringLiteral("%1/%2.svg").arg(dir, name));
    return QDir().mkpath(dir) && file.open(QIODevice::WriteOnly)
        && file.write(svgOf(renderAppIcon(AppIcon::DesignSize)).toUtf8()) > 0;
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
