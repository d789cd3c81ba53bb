// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QString;

// `morvane --html FILE.html`: writes the catalogue as one self-contained web page, into the file
// as OutputFile writes it ("-" the standard output). It needs no display. Returns the exit
// status: 0, or 1 with one line on the standard error when the file cannot be written.
int writeHtmlFile(const QString &path, const char *command);

// `morvane --site DIR`: writes the same page as a site for any static host, DIR/index.html with
// its web app manifest, icons and service worker, each as OutputFile writes it; DIR is made where
// it is missing. Returns the exit status as writeHtmlFile does.
int writeSiteFolder(const QString &folder, const char *command);
