// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "normalstate.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <utility>

namespace {

constexpr Qt::WindowStates Enlarged = Qt::WindowMaximized | Qt::WindowFullScreen;

class NormalStateKeeper : public QObject
{
public:
    explicit NormalStateKeeper(QWidget &window)
        : QObject(&window)
        , m_window(window)
    {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // the native window exists from the first show on, and lives as long as the widget
        if (watched == &m_window && event->type() == QEvent::Show && !m_native)
            watch(m_window.windowHandle());
        else if (watched == m_native && event->type() == QEvent::WindowStateChange)
            stateReported();
        return false;
    }

private:
    void watch(QWindow *native)
    {
        m_native = native;
        if (!native)
            return;
        native->installEventFilter(this);
        connect(native, &QWindow::windowStateChanged, this, &NormalStateKeeper::stateAsked);
    }

    // Qt's own title bar on Wayland asks the compositor itself to maximise the window. The
    // compositor then sizes it to the screen, and a window that kept its fixed size there would
    // break the protocol and be cut off; so it may grow until it is normal again.
    void stateAsked(Qt::WindowState state)
    {
        if ((state & Enlarged) && !m_fixedSize.isValid()
            && QGuiApplication::platformName().startsWith(QLatin1StringView("wayland"))) {
            m_fixedSize = m_window.maximumSize();
            m_window.setMinimumSize(0, 0);
            m_window.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        }
    }

    // What the window system says the window now is.
    void stateReported()
    {
        const Qt::WindowStates states = m_native->windowStates();
        if (states & Qt::WindowMinimized)
            return;
        if (states & Enlarged) {
            m_enlarged = true;
            // asked once the window has been drawn at the size it was given: a compositor may
            // pass over a request to leave a state the window has not yet been shown in
            QMetaObject::invokeMethod(
                this, [this] { m_native->setWindowStates(Qt::WindowNoState); }, Qt::QueuedConnection);
        } else if (m_enlarged) {
            m_enlarged = false;
            if (m_fixedSize.isValid())
                m_window.setFixedSize(std::exchange(m_fixedSize, {}));
        }
    }

    QWidget &m_window;
    QWindow *m_native = nullptr;
    QSize m_fixedSize; // while it may grow: the size it keeps otherwise
    bool m_enlarged = false; // it was maximised or full screen since it last had its fixed size
};

} // namespace

void keepInNormalState(QWidget &window)
{
    new NormalStateKeeper(window);
}

void bringToFront(QWidget &window)
{
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.show();
    window.raise();
    window.activateWindow();
}
