// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QApplication;
class QFont;

// The classic Windows look the program was designed in: Qt's "Windows" style, the classic
// colour scheme and an 11-pixel sans-serif. Applied once, before any widget exists.
//
// The style, the window colours and the font size are set here; the rest of the look lives
// where the pictures need it too: the colours, window grey included, in assets/palette.h, the
// font faces and the built-in Liberation Sans in assets/fonts.h, the bitmap lettering of the
// pictures in assets/glyphs.h, and the About picture's own faces in assets/aboutpicture.cpp.
void applyClassicLook(QApplication &app);

// The windows' font, which the pictures set the signs in that their own lettering lacks.
QFont classicFont();
