// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QKeyCombination>
#include <QList>
#include <QPoint>
#include <QStringList>

#include <functional>
#include <memory>
#include <span>

class QWidget;
struct MarkingPage;

// A random walk of real input events over fresh windows, held after every event against the
// selection rule by a SelectionChecker. A walk is fixed by its seed; a failing one is played
// again, shrunk to a short event list that still fails, and printed so that it can be replayed.
namespace Soak {

// One thing a person does: a left click at a point of a window, or a key pressed in the
// active window.
struct Event {
    QString window; // the clicked window's object name; empty for a key
    QPoint at; // where the click lands, in that window
    QKeyCombination key; // the key and its modifiers
};

// Events as text, "click Form1 120,200; key Shift+Backtab", and back.
QString toString(const QList<Event> &events);
QList<Event> parseEvents(const QString &text);

// The windows of one walk or replay, made afresh for each; they go when it ends.
class Windows
{
public:
    virtual ~Windows() = default;
    virtual QWidget *mainWindow() = 0;
};

struct Setup {
    std::function<std::unique_ptr<Windows>()> makeWindows;
    std::span<const MarkingPage *const> pages; // the tables the windows are held against
    QStringList avoid = {}; // controls and menu commands no event may press: the ways out, modal notices
    QStringList commands = {}; // controls and menu commands, in any window, that a walk presses now and then
};

struct Result {
    int played = 0; // events played, up to the first after which the check failed
    QStringList faults; // what that check found; empty when the run passed
};

// The program's windows, with the exits and the modal author notice kept out of reach.
Setup programSetup();

// Plays `count` random events drawn from `seed`; `played` hears 0 once the windows are up,
// then the count after each event.
Result walk(const Setup &setup, quint32 seed, int count, const std::function<void(int)> &played = {});
// The first `count` events of the walk drawn from `seed`.
QList<Event> walkEvents(const Setup &setup, quint32 seed, int count);
// Plays the events on fresh windows, checking after each.
Result replay(const Setup &setup, const QList<Event> &events);
// A shortest failing event list that delta debugging finds inside a failing one.
QList<Event> shrink(const Setup &setup, QList<Event> failing);
// What a failed walk found, and its shrunk replay ready to paste.
QString failureReport(const Setup &setup, quint32 seed, const Result &failed);

} // namespace Soak
