// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// The whole catalogue as one offline web page, for a phone or a computer with only a browser:
// every page's options as native radio buttons in fieldsets, the pictures as inline SVG drawn by
// the program's own picture code, the one-line result, start over, and the search from a type to
// its markings. The tables are plain HTML, readable without scripts; a few lines of script,
// with the type index embedded as JSON, make the choices answer.
namespace WebPage {

// The page as UTF-8, headed by the program's title; self-contained, it loads nothing from anywhere.
QByteArray html(const QString &title);

// The same page as a site any static host can serve, for a phone to keep on its home screen:
// index.html with a web app manifest, the icons and a service worker that keeps them all, so
// that it opens offline once opened. These are the files' names; site() gives their bytes in
// the same order, shortName the home screen's caption.
QStringList siteFiles();
QList<QByteArray> site(const QString &title, const QString &shortName);

} // namespace WebPage
