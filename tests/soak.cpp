// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "soak.h"

#include "catalogue.h"
#include "programwindows.h"
#include "selectionchecker.h"

#include <QApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QTabBar>
#include <QTest>

#include <optional>

namespace Soak {
namespace {

// Arrows move through a group, checking each option they reach.
const QKeyCombination Arrows[] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right};
// Tab and Shift+Tab move the focus, Space presses the focused control, Ctrl+Tab and
// Ctrl+Shift+Tab switch pages, Escape clears the page in front; a letter, Backspace, Delete and
// Ctrl+V try to type into a result slot that has the focus.
const QKeyCombination OtherKeys[] = {
    Qt::Key_Escape,
    Qt::Key_Tab,
    Qt::ShiftModifier | Qt::Key_Backtab,
    Qt::Key_Space,
    Qt::ControlModifier | Qt::Key_Tab,
    Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_Backtab,
    Qt::Key_X,
    Qt::Key_Backspace,
    Qt::Key_Delete,
    Qt::ControlModifier | Qt::Key_V,
};

// Where a clicked option may stand off its button: on its picture, its frame, beside it.
constexpr int NearOption = 24;

// Return and Enter are not among the keys a walk draws, but a replay text can name them, so
// mayPlay() has to refuse them on an avoided control as well.
bool pressesFocusedControl(QKeyCombination key)
{
    return key.key() == Qt::Key_Space || key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}

QWidget *visibleWindow(const QString &name)
{
    // Hidden windows stay in the top-level list, so visibility is tested along with the name. Null
    // means that no such window is on screen now, which mayPlay() takes as a reason to skip the
    // event.
    const QWidgetList windows = QApplication::topLevelWidgets();
    const auto found = std::find_if(windows.cbegin(), windows.cend(), [&name](const QWidget *window) {
        return window->isVisible() && window->objectName() == name;
    });
    return found == windows.cend() ? nullptr : *found;
}

// `window` must be the widget itself or one of its ancestors, as mapTo() requires.
QRect areaIn(const QWidget *widget, const QWidget *window)
{
    return QRect(widget->mapTo(window, QPoint()), widget->size());
}

// Where a control or a menu-bar command lies in its window; empty where it is not shown.
QRect areaOf(const QString &name, const QWidget *window)
{
    QAction *action = window->findChild<QAction *>(name);
    // A menu's place in the bar is known only through its menuAction(), so a menu's name is turned
    // into that action before the bars are asked.
    if (const auto *menu = window->findChild<QMenu *>(name))
        action = menu->menuAction();
    if (action) {
        for (const QMenuBar *bar : window->findChildren<QMenuBar *>()) {
            if (const QRect area = bar->actionGeometry(action); area.isValid())
                return area.translated(bar->mapTo(window, QPoint()));
        }
        // An action no bar shows, such as one inside a drop-down, has no area here. A click on it
        // is therefore neither drawn nor refused by its own name; it is kept out of reach by
        // avoiding the menu that holds it.
        return {};
    }
    const auto *widget = window->findChild<QWidget *>(name);
    return widget && widget->isVisible() ? areaIn(widget, window) : QRect();
}

// The area must be at least one pixel each way, since bounded() excludes its upper end: left 10
// and width 5 give x from 10 to 14. Braces fix the order of the two draws, x before y, which a
// walk needs to repeat from its seed.
QPoint pointIn(const QRect &area, QRandomGenerator &random)
{
    return {area.left() + random.bounded(area.width()), area.top() + random.bounded(area.height())};
}

// The list must not be empty, and the reference returned lives only as long as the list does.
template<typename T> const T &pick(const QList<T> &items, QRandomGenerator &random)
{
    return items[random.bounded(int(items.size()))];
}

Event click(const QWidget *window, const QRect &area, QRandomGenerator &random)
{
    return {window->objectName(), pointIn(area, random), {}};
}

// A person's click or key goes to the window they look at, which the window manager activates.
bool activate(QWidget *window)
{
    // Activation is asynchronous, so unless the window is active already the wait below runs the
    // event loop until it is, or gives up and returns false.
    if (QApplication::activeWindow() == window)
        return true;
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

// The windows of one run, the checker that holds them to the rule, and the hand that plays
// events on them.
class Player
{
public:
    // The members are initialised in the order of their declaration: the windows exist before the
    // main window is taken from them, and that window is shown before the checker looks up its
    // widgets. Reordering the fields would break this.
    explicit Player(const Setup &setup)
        : m_setup(setup)
        , m_windows(setup.makeWindows())
        , m_main(m_windows->mainWindow())
        , m_unplayable(show(m_main))
        , m_checker(m_main, setup.pages)
    { }

    // What the checker finds, and any event the windows would not take.
    QStringList check() { return m_unplayable + m_checker.check(); }

    Event randomEvent(QRandomGenerator &random) const;

    void play(const Event &event)
    {
        // An event that was playable when drawn may not be so in a shrunk or pasted list, for
        // instance a click in a window that the left-out events would have opened. It is then
        // skipped, yet its caller still counts it as played.
        if (!mayPlay(event))
            return;
        // For a click the window cannot be null here, because mayPlay() has just found it visible.
        QWidget *window = event.window.isEmpty() ? keyWindow() : visibleWindow(event.window);
        if (!activate(window))
            m_unplayable.append(QStringLiteral("%1 never became active").arg(window->objectName()));
        // Events go to the native window handle and not to a widget, so Qt itself finds the
        // receiver by focus or position, as it does for real input.
        if (event.window.isEmpty())
            QTest::keyClick(window->windowHandle(), event.key.key(), event.key.keyboardModifiers());
        else
            QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, event.at);
        // Whatever the event has queued is delivered before the caller checks the windows.
        QCoreApplication::processEvents();
    }

    std::optional<Event> clickOption(QRandomGenerator &random) const
    {
        const QList<QRadioButton *> options = visibleOptions();
        if (options.isEmpty())
            return {};
        return click(m_main, areaIn(pick(options, random), m_main), random);
    }

    std::optional<Event> clickNearOption(QRandomGenerator &random) const
    {
        const QList<QRadioButton *> options = visibleOptions();
        if (options.isEmpty())
            return {};
        // The button's rectangle grows by 24 on each side, so 80x20 at 100,50 becomes 128x68 at
        // 76,26. It is then cut to the window, so that the click cannot land outside.
        const QRect near
            = areaIn(pick(options, random), m_main).adjusted(-NearOption, -NearOption, NearOption, NearOption);
        return click(m_main, near & m_main->rect(), random);
    }

    std::optional<Event> clickAnywhere(QRandomGenerator &random) const { return click(m_main, m_main->rect(), random); }

    std::optional<Event> clickTab(QRandomGenerator &random) const
    {
        QList<QTabBar *> bars = m_main->findChildren<QTabBar *>();
        // A bar without tabs must go too, as there would be no index to draw from it.
        bars.removeIf([](const QTabBar *bar) { return !bar->isVisible() || bar->count() == 0; });
        if (bars.isEmpty())
            return {};
        const QTabBar *bar = pick(bars, random);
        const QRect tab = bar->tabRect(random.bounded(bar->count()));
        return click(m_main, tab.translated(bar->mapTo(m_main, QPoint())), random);
    }

    std::optional<Event> pressArrow(QRandomGenerator &random) const { return press(Arrows, random); }
    std::optional<Event> pressOtherKey(QRandomGenerator &random) const { return press(OtherKeys, random); }

    // A command counts once for each visible window that shows it. While none is shown nothing is
    // drawn, and randomEvent() rolls again.
    std::optional<Event> pressCommand(QRandomGenerator &random) const
    {
        QList<std::pair<const QWidget *, QRect>> shown;
        for (const QWidget *window : QApplication::topLevelWidgets()) {
            for (const QString &command : m_setup.commands) {
                if (const QRect area = window->isVisible() ? areaOf(command, window) : QRect(); area.isValid())
                    shown.append({window, area});
            }
        }
        if (shown.isEmpty())
            return {};
        const auto &[window, area] = pick(shown, random);
        return click(window, area, random);
    }

private:
    // The empty window name is what marks the event as a key for play(), mayPlay() and toString().
    static Event press(std::span<const QKeyCombination> keys, QRandomGenerator &random)
    {
        return {{}, {}, keys[random.bounded(int(keys.size()))]};
    }

    QList<QRadioButton *> visibleOptions() const
    {
        QList<QRadioButton *> options = m_main->findChildren<QRadioButton *>();
        options.removeIf([](const QRadioButton *option) { return !option->isVisible(); });
        return options;
    }

    // Keys follow the active window, which may be one that an earlier event opened; the main
    // window takes them when no visible window of the program is active.
    QWidget *keyWindow() const
    {
        QWidget *active = QApplication::activeWindow();
        return active && active->isVisible() ? active : m_main;
    }

    bool mayPlay(const Event &event) const
    {
        // A key is refused only if it would press an avoided control that has the focus: on
        // Button2, Space is refused but Tab may still move on.
        if (event.window.isEmpty()) {
            const QWidget *focus = keyWindow()->focusWidget();
            return !(focus && pressesFocusedControl(event.key) && m_setup.avoid.contains(focus->objectName()));
        }
        // A click is refused if its window is not visible or if its point falls on an avoided
        // control. An avoided name that is not shown gives an empty area, which contains no point
        // and so refuses nothing.
        const QWidget *window = visibleWindow(event.window);
        return window && std::none_of(m_setup.avoid.cbegin(), m_setup.avoid.cend(), [&](const QString &name) {
                   return areaOf(name, window).contains(event.at);
               });
    }

    // Shows the main window as the program does, and with it every page; what went wrong, if anything.
    static QStringList show(QWidget *main)
    {
        main->show();
        // A failure here lands in m_unplayable, so the very first check reports it and the run
        // ends with no events played.
        if (!QTest::qWaitForWindowActive(main))
            return {QStringLiteral("%1 never became active").arg(main->objectName())};
        return {};
    }

    // Only a reference is kept, so the Setup must outlive the player.
    const Setup &m_setup;
    std::unique_ptr<Windows> m_windows;
    QWidget *m_main;
    // Entries are never removed: once a window has failed to become active, every later check
    // reports it, which stops the run.
    QStringList m_unplayable;
    SelectionChecker m_checker;
};

// What a walk does, in shares of a hundred: about half the events land on an option or close
// to one, the rest anywhere, on the tabs, on the keyboard and on the commands.
const struct {
    int share;
    std::optional<Event> (Player::*draw)(QRandomGenerator &) const;
} EventKinds[] = {
    {40, &Player::clickOption},
    {10, &Player::clickNearOption},
    {12, &Player::clickAnywhere},
    {4, &Player::clickTab},
    {18, &Player::pressArrow},
    {13, &Player::pressOtherKey},
    {3, &Player::pressCommand},
};

Event Player::randomEvent(QRandomGenerator &random) const
{
    // Rolls until some kind yields an event that may be played. This cannot go on for good, since
    // an arrow key is always playable.
    for (;;) {
        int roll = random.bounded(100);
        auto kind = std::cbegin(EventKinds);
        // Takes the shares off the roll until it falls inside one: 55 less 40 is 15, less 10 is 5,
        // which is below 12, so clickAnywhere is drawn. The shares must add up to 100, or a high
        // roll would run past the table.
        while (roll >= kind->share)
            roll -= (kind++)->share;
        if (const std::optional<Event> event = (this->*kind->draw)(random); event && mayPlay(*event))
            return *event;
    }
}

Result run(const Setup &setup, quint32 seed, int count, QList<Event> *record, const std::function<void(int)> &played)
{
    QRandomGenerator random(seed);
    Player player(setup);
    // The untouched windows are checked first; a fault here gives a result with 0 events played.
    Result result {0, player.check()};
    if (played)
        played(0);
    while (result.faults.isEmpty() && result.played < count) {
        const Event event = player.randomEvent(random);
        player.play(event);
        // The event is recorded before its check, so a failing record ends with the event that
        // broke the rule.
        if (record)
            record->append(event);
        result.faults = player.check();
        ++result.played;
        if (played)
            played(result.played);
    }
    return result;
}

QString toString(const Event &event)
{
    if (event.window.isEmpty())
        return QLatin1String("key ") + QKeySequence(event.key).toString(QKeySequence::PortableText);
    return QStringLiteral("click %1 %2,%3").arg(event.window).arg(event.at.x()).arg(event.at.y());
}

std::optional<Event> parseEvent(const QString &text)
{
    // Skipping empty parts drops the space that follows each ";" in a list. A window name that
    // contains a space would not survive the split.
    const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.size() == 2 && words[0] == QLatin1String("key")) {
        const QKeySequence keys = QKeySequence::fromString(words[1], QKeySequence::PortableText);
        if (keys.count() == 1 && keys[0].key() != Qt::Key_unknown)
            return Event {{}, {}, keys[0]};
    }
    if (words.size() == 3 && words[0] == QLatin1String("click")) {
        const QStringList xy = words[2].split(QLatin1Char(','));
        bool xOk = false;
        bool yOk = false;
        // value() gives an empty string for a missing part, so "120" without a comma fails in
        // toInt() instead of reading past the list.
        const QPoint at(xy.value(0).toInt(&xOk), xy.value(1).toInt(&yOk));
        if (xy.size() == 2 && xOk && yOk)
            return Event {words[1], at, {}};
    }
    return {};
}

QString indented(const QStringList &lines)
{
    return QLatin1String("  ") + lines.join(QLatin1String("\n  "));
}

} // namespace

QString toString(const QList<Event> &events)
{
    QStringList texts;
    for (const Event &event : events)
        texts.append(toString(event));
    return texts.join(QLatin1String("; "));
}

// A part that cannot be read is warned about and left out, and the others keep their order.
QList<Event> parseEvents(const QString &text)
{
    QList<Event> events;
    for (const QString &part : text.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        if (const std::optional<Event> event = parseEvent(part))
            events.append(*event);
        else
            qWarning("not an event: \"%s\"", qPrintable(part.trimmed()));
    }
    return events;
}

Result walk(const Setup &setup, quint32 seed, int count, const std::function<void(int)> &played)
{
    return run(setup, seed, count, nullptr, played);
}

// The events have to be played, not just drawn, because each draw depends on what the windows show
// by then. The list is shorter than `count` if the walk fails early.
QList<Event> walkEvents(const Setup &setup, quint32 seed, int count)
{
    QList<Event> events;
    run(setup, seed, count, &events, {});
    return events;
}

Result replay(const Setup &setup, const QList<Event> &events)
{
    Player player(setup);
    Result result {0, player.check()};
    while (result.faults.isEmpty() && result.played < events.size()) {
        player.play(events[result.played]);
        result.faults = player.check();
        ++result.played;
    }
    return result;
}

// Delta debugging on complements: leave out ever smaller chunks while what is left still
// fails, and cut every failing list after the event that first failed.
QList<Event> shrink(const Setup &setup, QList<Event> failing)
{
    // `failing` must really fail on replay. Every attempt plays on fresh windows, so the cost is
    // one whole replay per chunk tried.
    qsizetype chunks = 2;
    while (failing.size() >= 2) {
        bool reduced = false;
        for (qsizetype i = 0; i < chunks && !reduced; ++i) {
            // Multiplying before dividing makes the chunks cover the list without gap or overlap:
            // 5 events in 2 chunks give 0 to 2 and 2 to 5, the end excluded.
            const qsizetype from = i * failing.size() / chunks;
            const qsizetype to = (i + 1) * failing.size() / chunks;
            QList<Event> rest = failing;
            rest.remove(from, to - from);
            if (const Result result = replay(setup, rest); !result.faults.isEmpty()) {
                failing = rest.first(result.played);
                chunks = std::max<qsizetype>(chunks - 1, 2);
                reduced = true;
            }
        }
        if (!reduced) {
            // With as many chunks as events, each event has been left out alone and the rest
            // passed, so nothing more can go.
            if (chunks >= failing.size())
                break;
            chunks = std::min(chunks * 2, failing.size());
        }
    }
    return failing;
}

QString failureReport(const Setup &setup, quint32 seed, const Result &failed)
{
    QString report = QStringLiteral("the walk from seed %1 failed after event %2:\n%3\n")
                         .arg(seed)
                         .arg(failed.played)
                         .arg(indented(failed.faults));
    QList<Event> events;
    // The walk is repeated to obtain its events, which the first run did not hand over. If it
    // passes this time there is nothing to shrink.
    if (run(setup, seed, failed.played, &events, {}).faults.isEmpty())
        return report + QLatin1String("but passed when walked again: the walk is not reproducible");

    const QList<Event> shortest = shrink(setup, events);
    return report
        + QStringLiteral("shortest replay, %1 events:\n  MORVANE_SOAK_REPLAY='%2'\nwhich finds:\n%3")
              .arg(shortest.size())
              .arg(toString(shortest), indented(replay(setup, shortest).faults));
}

namespace {

// Holds the windows by value, so the main window's pointer is valid just as long as this object,
// which the Player owns.
class ProgramSoakWindows : public Windows
{
public:
    QWidget *mainWindow() override { return &m_windows.mainWindow; }

private:
    ProgramWindows m_windows;
};

} // namespace

// "В&ыход" (Button2) and the "Программа" drop-down with "Выход" (N6) end the process; "Автор"
// (N3) opens a modal notice that would wait for a person. "О программе" (N2) and the About
// window's "Ok" (Button1) are pressed on purpose.
Setup programSetup()
{
    return {
        .makeWindows = [] { return std::unique_ptr<Windows>(std::make_unique<ProgramSoakWindows>()); },
        .pages = Catalogue::pages(),
        .avoid = {QStringLiteral("Button2"), QStringLiteral("Program1"), QStringLiteral("N6"), QStringLiteral("N3")},
        .commands = {QStringLiteral("N2"), QStringLiteral("Button1")},
    };
}

} // namespace Soak
