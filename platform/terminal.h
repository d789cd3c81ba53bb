// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "messages.h"

#include <QString>
#include <QStringList>

#include <cstdio>
#include <optional>

// Opens /dev/null, for reading only, on each of the descriptors 0, 1 and 2 that is closed. A
// later connection or file would otherwise take the number, and whatever the program or Qt writes
// to stdout or stderr would go into it; read-only, writes there fail as on a closed descriptor.
void takeClosedStandardDescriptors();

// Qt takes the text of every locale for UTF-8: where the locale's code set is another, its first
// application object switches the code set to UTF-8 and says so on stderr, in English, amid the
// program's own lines (Qt 6.5 and later). The program converts its lines to the locale's code set
// itself (print()), so the switch is made here, once and unheard, before Qt is otherwise used.
void settleQtLocale(char *command);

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

// The words of `text` the stream shows whole: Russian where the console, the message box, or the
// code set of the locale (on Windows of the console a file is read back in) has every character
// of the Russian line, English otherwise. So no line mixes the two.
QString shown(std::FILE *stream, const Message &text);
void print(std::FILE *stream, const Message &text);

// One line on stderr for whoever reads the terminal: "morvane: ", the problem and, after a colon,
// the details, if any, in the one language the stream shows (see shown()). Control characters
// are escaped.
void printProblem(const Message &problem, const Message &details = {});
