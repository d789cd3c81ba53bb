// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "firstframe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include <sys/resource.h>

namespace {

double msSinceStart()
{
    const double startSeconds = qEnvironmentVariable("BENCH_T0").toDouble();
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration<double, std::milli>(now).count() - startSeconds * 1000;
}

long peakResidentKiB()
{
    std::FILE *status = std::fopen("/proc/self/status", "r");
    if (!status)
        return -1;
    long kib = -1;
    char line[256];
    while (kib < 0 && std::fgets(line, sizeof line, status))
        std::sscanf(line, "VmHWM: %ld kB", &kib);
    std::fclose(status);
    return kib;
}

// Processor time of all threads so far, user and system.
double cpuMs()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval &t) {
        return double(t.tv_sec) * 1e3 + double(t.tv_usec) / 1e3;
    };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// With $BENCH_FIRST_FRAME set to a file name, what the display shows of the window at its first
// frame is written there as a PNG image, so that two builds' first frames can be compared.
void saveFirstFrame(const QWindow *window)
{
    const QString file = qEnvironmentVariable("BENCH_FIRST_FRAME");
    if (!file.isEmpty() && !window->screen()->grabWindow(window->winId()).save(file, "PNG"))
        std::fprintf(stderr, "could not write %s\n", qPrintable(file));
}

void reportAndLeave(const QWindow *window)
{
    std::printf("first-frame-ms=%.2f cpu-ms=%.2f peak-rss-kib=%ld\n", msSinceStart(), cpuMs(), peakResidentKiB());
    std::fflush(stdout);
    saveFirstFrame(window);
    std::_Exit(0);
}

// Watches every event the application delivers for a window that has been painted and is
// exposed: whichever of the two comes last, Qt flushes the frame to the window before it goes
// back to the event loop, and a queued call runs once it has.
class FirstFrameWatch : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QWindow *window = nullptr;
        if (event->type() == QEvent::Paint && watched->isWidgetType() && static_cast<QWidget *>(watched)->isWindow()) {
            m_painted = true;
            window = static_cast<QWidget *>(watched)->windowHandle();
        } else if (event->type() == QEvent::Expose && watched->isWindowType()) {
            window = static_cast<QWindow *>(watched);
        }
        if (m_painted && !m_leaving && window && window->isExposed()) {
            m_leaving = true;
            QMetaObject::invokeMethod(
                this, [window] { reportAndLeave(window); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    bool m_painted = false;
    bool m_leaving = false;
};

void watchFirstFrame()
{
    QCoreApplication::instance()->installEventFilter(new FirstFrameWatch(QCoreApplication::instance()));
}

} // namespace

void leaveAtFirstFrame()
{
    qAddPreRoutine(&watchFirstFrame);
}
