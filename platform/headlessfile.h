// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "messages.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QIODevice;

// Writes all the bytes to the device, on until it refuses; then why, or nothing. A write cut
// short by a file-size limit tells nothing yet: only the next one fails, and says why.
Message writeAll(QIODevice &device, const QByteArray &bytes);

// Writes the file `path` through `write` without a window: inside an application of its own that
// needs no display, with the windows' face provided, and through OutputFile. `write` returns why
// it failed, or nothing. Whatever fails is said in one line, `problem` (that the chart or the
// page cannot be written) and why; returns the exit status.
int writeWithoutWindow(const QString &path, const char *command, Words problem,
                       const std::function<Message(QIODevice &)> &write);

// The same for several files, whose bytes `contents` makes once Qt runs, in the order of `paths`.
// All are opened before any is written, so that one that cannot be opened leaves every one as it was.
int writeFilesWithoutWindow(const QStringList &paths, const char *command, Words problem,
                            const std::function<QList<QByteArray>()> &contents);
