#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Morvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The search window in a real X session with a window manager, as a person and a screen
reader meet it: Ctrl+F opens one resizable window "Поиск по типу" and, pressed again, raises
the same one; typing "3107" shows its markings, each named, each one item for a screen reader;
pressing one through AT-SPI, as its button "Показать" is clicked, fills the type slot of its page and brings the main window to the
front; closing the main window with the search window open ends the program with status 0 and
takes the search window with it.

    searchwindow.py PROGRAM    (inside a D-Bus session: dbus-run-session -- ...)
"""
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from accessibility import (  # noqa: E402
    TIMEOUT, Failure, check, descendants, do_action, expect_slot, find_window, main_title, pyatspi, running,
    wait_for, x_session)

SEARCH_TITLE = "Поиск по типу"
SEARCH = f"^{SEARCH_TITLE}$"
FOUR_DOT_3107 = "Цветовая (4 точки): цвет точки на лицевой стороне — голубой; КТ 3107"


def xdotool(*args):
    return subprocess.run(["xdotool", *args], capture_output=True, text=True).stdout.split()


def windows(pid, name):
    return xdotool("search", "--all", "--onlyvisible", "--pid", str(pid), "--name", name)


def one_window(pid, name):
    found = wait_for(f"a window {name}", lambda: windows(pid, name))
    check(len(found) == 1, f"{len(found)} windows {name}")
    return found[0]


def activate(window, frame):
    """Asks the window manager until the program itself holds the window active: a shortcut
    reaches only the active window, and on a busy machine the first request can come before
    openbox has taken a new window on, or before the program has heard of its focus."""
    def active():
        xdotool("windowactivate", window)
        return frame.getState().contains(pyatspi.STATE_ACTIVE)
    wait_for(f"window {window} active in the program", active)


def press_in(window, frame, keys):
    activate(window, frame)
    xdotool("key", "--clearmodifiers", keys)


def active_is(window):
    return xdotool("getactivewindow") == [window]


def named(root, name):
    found = pyatspi.findAllDescendants(root, lambda o: o.name == name)
    check(len(found) == 1, f"{len(found)} objects named {name!r}")
    return found[0]


def check_one_window(pid, main, frame):
    press_in(main, frame, "ctrl+f")
    search = one_window(pid, SEARCH)
    hints = subprocess.run(["xprop", "-id", search, "WM_NORMAL_HINTS"], capture_output=True, text=True).stdout
    check("maximum size" not in hints, f"the search window has a fixed size: {hints}")
    press_in(main, frame, "ctrl+f")
    wait_for("the search window in front again", lambda: active_is(search))
    check(one_window(pid, SEARCH) == search, "Ctrl+F again opened another window")
    print("ok: Ctrl+F opens one resizable search window, and raises it when pressed again")
    return search


def type_found(frame, name):
    return pyatspi.findAllDescendants(frame, lambda o: o.name == name and o.getRole() == pyatspi.ROLE_LIST_ITEM)


def check_filled_through_atspi(frame):
    """Dictation tools and on-screen keyboards fill the line through AT-SPI's EditableText."""
    field = named(frame, "Тип для поиска")
    line, text = field.queryEditableText(), field.queryText()
    line.setTextContents("3102")
    wait_for("КТ 3102 found from the text set", lambda: type_found(frame, "КТ 3102"))
    line.insertText(0, "КТ", len("КТ"))
    wait_for("КТ put before the number", lambda: text.getText(0, -1) == "КТ3102")
    line.deleteText(0, 2)
    line.setTextContents("")
    wait_for("the line emptied", lambda: text.getText(0, -1) == "")
    print("ok: the search line is filled and emptied through AT-SPI's EditableText, and finds what it is given")


def check_names(frame, search):
    activate(search, frame)
    check_filled_through_atspi(frame)
    xdotool("type", "3107")
    check(named(frame, "Тип для поиска").getRole() == pyatspi.ROLE_TEXT, "the search line is no text field")
    check(named(frame, "Найденные типы").getRole() == pyatspi.ROLE_LIST, "the list of types is no list")
    wait_for("the markings of КТ 3107",
             lambda: pyatspi.findAllDescendants(frame, lambda o: o.name == FOUR_DOT_3107))
    check(named(frame, FOUR_DOT_3107).getRole() == pyatspi.ROLE_LIST_ITEM, "a marking is no list item")
    named(frame, "Кодовая: символ — широкий плоский треугольник вершиной вниз; КТ 3107")
    # a marking's name begins with its page, a found type's does not
    markings = [o for o in descendants(frame, pyatspi.ROLE_LIST_ITEM) if ": " in o.name]
    check(len(markings) == 4, f"{len(markings)} markings of КТ 3107, not four")
    # each marking is said once, as one item: neither its labels nor its button "Показать" again
    check(all(m.childCount == 0 for m in markings), "a marking has parts of its own for a screen reader")
    check(not any(b.name == "Показать" for b in descendants(frame, pyatspi.ROLE_PUSH_BUTTON)),
          "a button 'Показать' besides its marking")
    print("ok: the search line, the list and the markings of КТ 3107 are named, each marking one item")
    return named(frame, FOUR_DOT_3107)


def check_show(program, main, marking):
    do_action(marking, ("press", "click"))
    wait_for("the main window in front", lambda: active_is(main))
    expect_slot(program, "Тип", "КТ 3107")
    print("ok: a marking pressed through AT-SPI, as 'Показать' is clicked, brings the main window to the front with КТ 3107 in the slot")


def check_closing(app, pid, main, frame):
    press_in(main, frame, "alt+F4")
    try:
        status = app.wait(timeout=10)
    except subprocess.TimeoutExpired:
        raise Failure("closing the main window with the search window open did not end the program")
    check(status == 0, f"closing the main window ended the program with status {status}")
    check(not windows(pid, SEARCH), "the search window stayed")
    print("ok: closing the main window with the search window open ends the program with status 0")


def start_openbox():
    """openbox, once it manages new windows. On a busy machine it can fail to open a display that
    has only just come up, and end; it is then started again."""
    for _ in range(3):
        openbox = subprocess.Popen(["openbox"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        deadline = time.monotonic() + TIMEOUT
        while openbox.poll() is None and time.monotonic() < deadline:
            if "window id #" in subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"],
                                               capture_output=True, text=True).stdout:
                time.sleep(1)  # openbox announces itself a moment before it manages new windows
                return openbox
            time.sleep(0.1)
        openbox.kill()
        openbox.wait()
    raise Failure("openbox did not start")


def main():
    program = sys.argv[1]
    title = main_title(program)
    try:
        with x_session() as env:
            openbox = start_openbox()
            try:
                with running(program, env) as app:
                    frame = find_window(app.pid, title)
                    main_window = one_window(app.pid, f"^{title}$")
                    search = check_one_window(app.pid, main_window, frame)
                    marking = check_names(find_window(app.pid, SEARCH_TITLE), search)
                    check_show(frame, main_window, marking)
                    check_closing(app, app.pid, main_window, frame)
            finally:
                openbox.terminate()
                openbox.wait()
    except Failure as failure:
        print("FAIL:", failure)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
