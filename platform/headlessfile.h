// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QIODevice;

// What a file the command line asks for (`--chart`, `--html`, `--site`) is called when it cannot be written.
struct FileProblem {
    const char *russian;
    const char *english;
};

// Writes the file `path` through `write` without a window: inside an application of its own that
// needs no display, with the windows' face provided, and through OutputFile. `write` returns why
// it failed, or nothing. Whatever fails is said in one line; returns the exit status.
int writeWithoutWindow(const QString &path, const char *command, FileProblem problem,
                       const std::function<QString(QIODevice &)> &write);

// The same for several files, whose bytes `contents` makes once Qt runs, in the order of `paths`.
// All are opened before any is written, so that one that cannot be opened leaves every one as it was.
int writeFilesWithoutWindow(const QStringList &paths, const char *command, FileProblem problem,
                            const std::function<QList<QByteArray>()> &contents);
