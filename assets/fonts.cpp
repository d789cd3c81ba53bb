// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "fonts.h"

#include <QFontDatabase>

namespace {
constexpr QLatin1StringView LiberationSans("Liberation Sans");
}

namespace Fonts {

QStringList sansSerif()
{
    return {QString(LiberationSans), QStringLiteral("Arimo"), QStringLiteral("Arial")};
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
