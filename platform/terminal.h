// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <cstdio>
#include <optional>

// Opens /dev/null, for reading only, on each of the descriptors 0, 1 and 2 that is closed. A
// later connection or file would otherwise take the number, and whatever the program or Qt writes
// to stdout or stderr would go into it; read-only, writes there fail as on a closed descriptor.
void takeClosedStandardDescriptors();

// The text in the locale's code set; on Windows, on a console whatever its code page, and in a
// message box where the program has no stream to write to.
void print(std::FILE *stream, const QString &text);

// The text's control characters as \xHH, so that an escape sequence in a name given reaches the
// terminal as text and does not act on it.
QString escapedControls(const QString &text);

// Bytes that may not be text in any code set: ASCII as it is, its control characters and every
// other byte as \xHH.
QString bytesInWords(const QByteArray &bytes);

// The arguments, the program's name first; nothing, with a line on stderr that says why, where
// one is not in the file names' code set. On Windows they are read from the wide command line,
// so that every file name comes through whatever the code page, and "/?" asks for the help.
std::optional<QStringList> commandLineArguments(int argc, char **argv);

// A line for the terminal: "morvane: " and the text, and the line's end.
QString withCommand(const QString &text);

// One line on stderr for whoever reads the terminal: "morvane: ", the words in the program's
// language and in English, and the details, if any, after a colon. Where the locale's code set
// cannot show Cyrillic, the English words alone. The details' control characters are escaped.
void printProblem(const char *russian, const char *english, const QString &details = {});
