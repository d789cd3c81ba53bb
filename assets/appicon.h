// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QIcon>
#include <QImage>

class QPainter;

// The program's icon: a KT-26 body with four colour dots, the numbered tags of the position
// diagrams pointing at them, on a raised tile of the classic look. It is drawn in whole pixels
// on a square grid of DesignSize; the window, the desktop's icon theme and the package all use it.
namespace AppIcon {
inline constexpr int DesignSize = 128;
// The sizes the icon comes in, as the icon theme and the Windows icon file hold them.
inline constexpr int Sizes[] = {16, 24, 32, 48, 64, 128, 256};
} // namespace AppIcon

// Paints the icon at DesignSize with its upper-left corner at the painter's origin.
void paintAppIcon(QPainter &painter);

// The icon as a size × size image, transparent around the tile. Multiples of the design size are
// painted sharp, and so are 16, 24, 32 and 48 pixels, each drawn for its size (at 16 and 24
// without the tags); 64 pixels is averaged down from the design size.
QImage renderAppIcon(int size);

// renderAppIcon(size) as PNG bytes, for the files and pages that carry the icon.
QByteArray appIconPng(int size);

// The icon in the sizes the program's windows give the window system.
QIcon appIcon();
