// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The long soak: 200,000 random clicks and keys over the program's windows on the offscreen
// platform, each checked against the selection rule. Prints the time per event and the
// resident memory once the windows are up and at every tenth of the walk; after the first
// tenth, which fills the caches, it must stay flat. MORVANE_SOAK_EVENTS and MORVANE_SOAK_SEED
// change the walk.
#include "soak.h"
#include "classiclook.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>

#include <cstdio>

namespace {

constexpr int DefaultEvents = 200'000;
constexpr quint32 DefaultSeed = 1;
// Growth past the first tenth that still counts as flat: allocator slack, not a leak.
constexpr qint64 FlatKiB = 1024;

qint64 residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

quint32 envNumber(const char *name, quint32 fallback)
{
    bool ok = false;
    const quint32 value = qEnvironmentVariable(name).toUInt(&ok);
    return ok ? value : fallback;
}

// The offscreen platform says at every showing of the About window that it cannot raise a
// window; thousands of those lines would bury the figures.
QtMessageHandler standardHandler = nullptr;

void dropRaiseNotices(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message != QLatin1String("This plugin does not support raise()"))
        standardHandler(type, context, message);
}

} // namespace

int main(int argc, char *argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    standardHandler = qInstallMessageHandler(dropRaiseNotices);
    QApplication app(argc, argv);
    applyClassicLook(app);

    const int events = int(envNumber("MORVANE_SOAK_EVENTS", DefaultEvents));
    const quint32 seed = envNumber("MORVANE_SOAK_SEED", DefaultSeed);
    const int tenth = std::max(events / 10, 1);
    QList<std::pair<int, qint64>> resident;
    QElapsedTimer timer;

    const Soak::Setup setup = Soak::programSetup();
    const Soak::Result result = Soak::walk(setup, seed, events, [&](int played) {
        if (played == 0)
            timer.start();
        if (played % tenth == 0)
            resident.append({played, residentKiB()});
    });
    const double seconds = double(timer.nsecsElapsed()) / 1e9;

    std::printf("soak: %d events from seed %u in %.1f s, %.3f ms per event\n",
                result.played,
                seed,
                seconds,
                1000 * seconds / std::max(result.played, 1));
    std::printf("resident memory (VmRSS) after events:\n");
    for (const auto &[played, kib] : std::as_const(resident))
        std::printf("  %7d  %6lld KiB\n", played, static_cast<long long>(kib));

    if (!result.faults.isEmpty()) {
        std::printf("%s\n", qPrintable(Soak::failureReport(setup, seed, result)));
        return 1;
    }
    const qint64 growth = resident.last().second - resident.value(1, resident.last()).second;
    std::printf("growth after the first tenth: %+lld KiB (flat within %lld KiB: %s)\n",
                static_cast<long long>(growth),
                static_cast<long long>(FlatKiB),
                growth <= FlatKiB ? "yes" : "no");
    return growth <= FlatKiB ? 0 : 1;
}
