// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shortage.h"

#include "terminal.h"

#include <QString>
#include <QtGlobal>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <new>
#include <thread>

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

// Qt's xcb and Wayland platforms say one of these and end the program with status 1 when the
// X server or the compositor goes away.
bool isDisplayLost(const QString &message)
{
    return message.startsWith(QLatin1StringView("The X11 connection broke"))
        || message.startsWith(QLatin1StringView("The Wayland connection broke"))
        || message.startsWith(QLatin1StringView("The Wayland connection experienced a fatal error"));
}

void displayLostHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (isDisplayLost(message)) {
        // Wayland's event thread and the main thread can both find the connection broken: the
        // first says so and ends the program, the other waits for that
        static std::atomic_flag spoken;
        while (spoken.test_and_set())
            std::this_thread::sleep_for(std::chrono::seconds(1));
        printProblem(said(Say::DisplayLost), Message {QString(), message});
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
            printProblem(said(Say::OutOfMemory));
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
        printProblem(said(Say::TooFewDescriptors),
                     said(Say::DescriptorLimit,
                          QString::number(qulonglong(limit.rlim_cur)),
                          QString::number(qulonglong(NeededDescriptors))));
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
