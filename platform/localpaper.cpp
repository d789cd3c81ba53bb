// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "localpaper.h"

#include <QSizeF>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <langinfo.h>
#include <locale.h>

#include <cstdint>
#endif

namespace {

#ifdef Q_OS_WIN
bool localeSaysLetter()
{
    DWORD size = 0;
    return GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT,
                           LOCALE_IPAPERSIZE | LOCALE_RETURN_NUMBER,
                           reinterpret_cast<LPWSTR>(&size),
                           sizeof(size) / sizeof(WCHAR))
        && size == DMPAPER_LETTER;
}
#else
// The C library keeps the paper's size in millimetres under LC_PAPER; read through a locale
// object of its own, so that the program's own locale stays as it is.
bool localeSaysLetter()
{
    const locale_t paper = newlocale(LC_PAPER_MASK, "", locale_t(nullptr));
    if (!paper)
        return false;
    // the C library hands these numbers back in the place of a string pointer
    const auto millimetres = [paper](nl_item item) {
        return int(reinterpret_cast<std::intptr_t>(nl_langinfo_l(item, paper)));
    };
    const QSizeF size(millimetres(_NL_PAPER_WIDTH), millimetres(_NL_PAPER_HEIGHT));
    freelocale(paper);
    return QPageSize::id(size, QPageSize::Millimeter, QPageSize::FuzzyMatch) == QPageSize::Letter;
}
#endif

} // namespace

QPageSize::PageSizeId localePaper()
{
    return localeSaysLetter() ? QPageSize::Letter : QPageSize::A4;
}
