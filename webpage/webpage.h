// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

class QString;

// The whole catalogue as one offline web page, for a phone or a computer with only a browser:
// every page's options as native radio buttons in fieldsets, the pictures as inline SVG drawn by
// the program's own picture code, the one-line result, start over, and the search from a type to
// its markings. The tables are plain HTML, readable without scripts; a few lines of script,
// with the type index embedded as JSON, make the choices answer.
namespace WebPage {

// The page as UTF-8, headed by the program's title; self-contained, it loads nothing from anywhere.
QByteArray html(const QString &title);

} // namespace WebPage
