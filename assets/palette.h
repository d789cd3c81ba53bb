// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRgb>

// The colours the pictures are drawn in: the classic 16-colour palette, plus the pink of two marks.
// Pictures use nothing else, so they come out the same on every screen. The windows' colours
// (platform/classiclook.cpp) are taken from here too.
namespace Palette {
// The window grey: the face of every window and control, and the background of every picture.
inline constexpr QRgb Background = qRgb(0xC0, 0xC0, 0xC0);
inline constexpr QRgb Black = qRgb(0x00, 0x00, 0x00);
inline constexpr QRgb Brown = qRgb(0x80, 0x40, 0x00);
inline constexpr QRgb Grey = qRgb(0x80, 0x80, 0x80);
inline constexpr QRgb LightGrey = Background;
inline constexpr QRgb White = qRgb(0xFF, 0xFF, 0xFF);
inline constexpr QRgb Red = qRgb(0xFF, 0x00, 0x00);
inline constexpr QRgb DarkRed = qRgb(0x80, 0x00, 0x00);
inline constexpr QRgb Yellow = qRgb(0xFF, 0xFF, 0x00);
inline constexpr QRgb Green = qRgb(0x00, 0xFF, 0x00);
inline constexpr QRgb Cyan = qRgb(0x00, 0xFF, 0xFF);
inline constexpr QRgb Blue = qRgb(0x00, 0x00, 0xFF);
inline constexpr QRgb Navy = qRgb(0x00, 0x00, 0x80);
inline constexpr QRgb Pink = qRgb(0xFF, 0x80, 0x80);
} // namespace Palette
