// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shortage.h"

#include "terminal.h"

#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <new>

#ifndef Q_OS_WIN
#include <sys/resource.h>
#endif

namespace {

constexpr int ShortageStatus = 1;

#ifndef Q_OS_WIN
// Seven are enough to start (measured: the standard three, the plugin folder, the display's
// connection and its companions); the rest leaves room for the print dialog and the fonts.
constexpr rlim_t NeededDescriptors = 16;
#endif

QtMessageHandler qtHandler = nullptr;

// Qt's xcb platform says this and ends the program with status 1 when the X server goes away.
void displayLostHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.startsWith(QLatin1StringView("The X11 connection broke"))) {
        printProblem("связь с дисплеем потеряна", "the connection to the display was lost", message);
        std::fflush(stderr);
        std::_Exit(ShortageStatus);
    }
    qtHandler(type, context, message);
}

void outOfMemoryTerminate()
{
    try {
        if (const std::exception_ptr thrown = std::current_exception())
            std::rethrow_exception(thrown);
    } catch (const std::bad_alloc &) {
        try {
            printProblem("не хватает памяти", "out of memory");
        } catch (...) {
            std::fputs("morvane: out of memory\n", stderr); // not even the line's words could be made
        }
        std::fflush(stderr);
        std::_Exit(ShortageStatus);
    } catch (...) { }
    std::abort();
}

} // namespace

bool hasEnoughDescriptors()
{
#ifndef Q_OS_WIN
    struct rlimit limit {
    };
    if (getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY
        && limit.rlim_cur < NeededDescriptors) {
        printProblem("слишком мало файловых дескрипторов",
                     "too few file descriptors",
                     QStringLiteral("the limit (ulimit -n) is %1, and %2 are needed")
                         .arg(qulonglong(limit.rlim_cur))
                         .arg(qulonglong(NeededDescriptors)));
        return false;
    }
#endif
    return true;
}

void sayWhenMemoryRunsOut()
{
    std::set_terminate(&outOfMemoryTerminate);
}

void sayWhenDisplayIsLost()
{
    qtHandler = qInstallMessageHandler(&displayLostHandler);
}
