// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "placement.h"

#include <QApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>

#ifdef Q_OS_WIN
#include <string>

#include <windows.h>
#endif

namespace {

// Before a window is first shown nobody knows its frame. Another window of the program that
// shows has one from the same window manager; before any has, room for a title bar and a
// border as window managers draw them.
QMargins expectedFrame(const QWidget &window)
{
    constexpr QMargins Allowance {4, 32, 4, 4};
    for (const QWidget *shown : {&window, static_cast<const QWidget *>(QApplication::activeWindow())}) {
        if (shown && shown->isVisible() && shown->frameGeometry() != shown->geometry()) {
            const QRect frame = shown->frameGeometry();
            const QRect client = shown->geometry();
            return {client.left() - frame.left(),
                    client.top() - frame.top(),
                    frame.right() - client.right(),
                    frame.bottom() - client.bottom()};
        }
    }
    return Allowance;
}

// How many other processes show a top-level window of this title.
int otherCopiesShowing(const QString &title)
{
#ifdef Q_OS_WIN
    struct Search {
        std::wstring title;
        int found = 0;
    } search {title.toStdWString()};
    EnumWindows(
        [](HWND window, LPARAM data) -> BOOL {
            auto &search = *reinterpret_cast<Search *>(data);
            DWORD process = 0;
            GetWindowThreadProcessId(window, &process);
            wchar_t text[256] = {};
            if (process != GetCurrentProcessId() && IsWindowVisible(window)
                && GetWindowTextW(window, text, int(std::size(text))) > 0 && search.title == text)
                ++search.found;
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
#else
    Q_UNUSED(title)
    return 0;
#endif
}

} // namespace

QRect clientArea(const QWidget &window)
{
    return window.screen()->availableGeometry() - expectedFrame(window);
}

QRect keptOn(const QRect &client, const QRect &area)
{
    QRect kept = client;
    kept.moveLeft(qMax(area.left(), qMin(client.left(), area.right() + 1 - client.width())));
    kept.moveTop(qMax(area.top(), qMin(client.top(), area.bottom() + 1 - client.height())));
    return kept;
}

void placeCentred(QWidget &window)
{
    const QRect centred
        = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window.size(), window.screen()->availableGeometry());
    const int step = expectedFrame(window).top() * otherCopiesShowing(window.windowTitle());
    window.setGeometry(keptOn(centred.translated(step, step), clientArea(window)));
}

void keepOnScreen(QWidget &window)
{
    const QRect area = clientArea(window);
    if (window.minimumSize() != window.maximumSize())
        window.resize(window.size().boundedTo(area.size()));
    window.setGeometry(keptOn(window.geometry(), area));
}

void onScreenChange(QObject *context, const std::function<void()> &refit)
{
    const auto watch = [context, refit](QScreen *screen) {
        QObject::connect(screen, &QScreen::availableGeometryChanged, context, refit);
    };
    for (QScreen *screen : QGuiApplication::screens())
        watch(screen);
    QObject::connect(qApp, &QGuiApplication::screenAdded, context, [watch, refit](QScreen *screen) {
        watch(screen);
        refit();
    });
    // Qt moves the windows of a screen that goes only after saying so
    QObject::connect(qApp, &QGuiApplication::screenRemoved, context, refit, Qt::QueuedConnection);
}
