// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPageSize>

class QString;

// `morvane --chart FILE.pdf`: writes the printable chart as a PDF on the paper, on Qt's offscreen
// platform, so that it needs no display, into the file as OutputFile writes one. Returns the exit
// status: 0, or 1 with one line on the standard error when the file cannot be written.
int writeChartFile(const QString &path, const char *command, QPageSize::PageSizeId paper);
