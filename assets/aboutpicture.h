// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QSize>

class QPainter;
class QString;

// The About window's picture: three transistors of falling size standing on one line, the
// program's name in a script face with a flourish under it, and the makers' web address, all
// inside a red frame. The bodies and the frame are picture descriptions; the lettering needs
// outline fonts, which the description model does not carry, so this picture has its own painter.
inline constexpr QSize AboutPictureSize {272, 276};

void paintAboutPicture(QPainter &painter, const QString &title, const QString &webAddress);
QImage renderAboutPicture(const QString &title, const QString &webAddress);
