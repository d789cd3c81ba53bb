// SPDX-License-Identifier: GPL-3.0-or-later
#include "firstframe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <cstdlib>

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

void reportAndLeave()
{
    const double ms = msSinceStart();
    std::printf("first-frame-ms=%.2f peak-rss-kib=%ld\n", ms, peakResidentKiB());
    std::fflush(stdout);
    std::_Exit(0);
}

// Watches every event the application delivers for the first paint of a window.
class FirstFrameWatch : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_painted && watched->isWidgetType()
            && static_cast<QWidget *>(watched)->isWindow()) {
            m_painted = true;
            // A window's frame is painted child by child and then flushed in one go; a queued
            // call runs once that is done.
            QMetaObject::invokeMethod(this, &reportAndLeave, Qt::QueuedConnection);
        }
        return false;
    }

private:
    bool m_painted = false;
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
