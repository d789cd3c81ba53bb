// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "fonts.h"

#include <QFontDatabase>

namespace {
constexpr QLatin1StringView LiberationSans("Liberation Sans");
}

namespace Fonts {

// Windows has the face the windows were laid out in: "MS Sans Serif" is a bitmap font, which
// does not scale with the display, so its TrueType twin stands first there.
QStringList sansSerif()
{
#ifdef Q_OS_WIN
    return {QStringLiteral("Microsoft Sans Serif"), QString(LiberationSans)};
#else
    return {QString(LiberationSans), QStringLiteral("Arimo"), QStringLiteral("Arial")};
#endif
}

// Without the face, captions fall back to a wider one (DejaVu Sans on many systems) and are cut
// off. The family list is read once the database is filled, which the first text needs anyway.
void provideSansSerif()
{
#ifdef MORVANE_BUNDLED_FONT
    if (!QFontDatabase::families().contains(LiberationSans))
        QFontDatabase::addApplicationFont(QStringLiteral(MORVANE_BUNDLED_FONT));
#endif
}

} // namespace Fonts
