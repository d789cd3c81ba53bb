// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "headlessfile.h"

#include "fonts.h"
#include "outputfile.h"
#include "terminal.h"

#include <QGuiApplication>

namespace {

constexpr int WriteErrorStatus = 1;

int cannotWrite(FileProblem problem, const QString &path, const QString &reason)
{
    printProblem(problem.russian, problem.english, path + QStringLiteral(": ") + reason);
    return WriteErrorStatus;
}

} // namespace

int writeWithoutWindow(const QString &path, const char *command, FileProblem problem,
                       const std::function<QString(QIODevice &)> &write)
{
    // opened first, so that a file that cannot be written is the one thing said
    OutputFile file(path);
    if (!file.open())
        return cannotWrite(problem, path, file.errorString());

#ifndef Q_OS_WIN // no display is needed; Windows always has its own, with its fonts
    qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    // nothing of the command line but the program's name, so that no -platform or -display
    // given for the window can make the file look for a display
    int argc = 1;
    char *argv[] = {const_cast<char *>(command), nullptr};
    const QGuiApplication app(argc, argv);
    Fonts::provideSansSerif();
    if (const QString failure = write(file.device()); !failure.isEmpty()) {
        file.cancel();
        return cannotWrite(problem, path, failure);
    }
    if (!file.commit())
        return cannotWrite(problem, path, file.errorString());
    return 0;
}
